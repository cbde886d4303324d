/*
 * Brings the teddy and then the pacifier on the tray, and leaves each where it was dropped, at a
 * fixed place on the baby. Both drops go through give, and both steps end by sending the tray off
 * with a laugh.
 */
#include "scenes/newborn/baby_care/comforts.h"

namespace wrenfield::baby_care {

// The teddy has one sprite for the tray and another for the hand; the pacifier is a single sprite.
Comforts::Comforts(Bedside& bed)
    : bed(bed),
      level(bed.level),
      teddy{level, level.add<Sprite>("teddy_thumb_babyCareVosk.png", {-202, 92}, {.z = 10}),
            level.add<Sprite>("teddy_use_babyCareVosk.png", {-202, 91}, {.z = 10})},
      arm(addTarget(level, {259, 274}, 0.4)),
      pacifier(level, level.add<Sprite>("pacifier_babayCareVosk.png", {-202, 89}, {.z = 10})) {}

Step Comforts::givingTeddy() {
  const auto come = [this] {
    bed.tray.bring(teddy, {167, 92});
    level.offerDrop(teddy, {{202, 64}, {293, 233}}, 1, arm, [this] {
      give(teddy, {244, 265});
      level.steps.finish(1);
    });
  };
  return {come, [this] { takeTrayAway(); }};
}

Step Comforts::givingPacifier() {
  const auto come = [this] {
    bed.tray.bring(pacifier, {169, 89});
    level.offerDrop(pacifier, {{205, 67}, {421, 348}}, 1, bed.mouth, [this] { suck(); });
  };
  const auto back = [this] {
    takeTrayAway();
    sucking.stop();
  };
  return {come, back};
}

void Comforts::give(Tool& comfort, Vec2 place) {
  sound().play("button_touch_Wood.mp3");
  comfort.inHand->setPosition(place);
  level.GenralParticleSmall(place);
  level.praiseAfter(0.1);
}

void Comforts::suck() {
  give(pacifier, {386, 365});
  sucking.loop("baby_suck_milk.mp3");
  // No timer ends this mood: she stays happy until takeTrayAway makes her laugh, and that turns
  // her calm three seconds later.
  switchMood(*bed.baby, "happy");
  level.steps.finish(2);
}

void Comforts::takeTrayAway() {
  bed.tray.leave();
  bed.laugh();
}

}  // namespace wrenfield::baby_care
