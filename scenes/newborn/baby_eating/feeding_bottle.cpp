/*
 * Feeds the baby from the small bottle, once serve() has shown it. A drop on her mouth starts
 * drink(), whose effects run side by side for two seconds before the step moves on at three.
 */
#include "scenes/newborn/baby_eating/feeding_bottle.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 atMouth{409, 343};
constexpr Colour milk{255, 255, 255};
constexpr HintPath bottleToMouth{{643, 253}, {447, 380}};

}  // namespace

FeedingBottle::FeedingBottle(ToolBackLevel& level, HighChair& chair)
    : level(level),
      chair(chair),
      bottle{level, level.add<Sprite>("small_milk_bottle__babyEatingVosk.png", {607, 322}, {.hidden = true}),
             level.add<Sprite>("use_bottle_babyEatingVosk.png", parked({135, 264}))} {}

Step FeedingBottle::feeding() {
  return {
      .come = [this] { level.offerDrop(bottle, bottleToMouth, 1, chair.mouthTarget(), [this] { drink(); }); }};
}

void FeedingBottle::drink() {
  sound().play("button_touch_Wood.mp3");
  sucking.loop("baby_suck_milk.mp3");
  // These 2 s match the delays of the flight, the clip's stop and the praise below, so they must
  // change together.
  chair.eatFor(2, milk);
  bottle.inHand->setPosition(atMouth);
  // The empty bottle does not stay on the tray.
  bottle.flyBack(2, [this] { bottle.button->hide(); });

  level.after(2, [this] {
    sucking.stop();
    level.GenralParticleLarge(atMouth);
  });
  level.praiseAfter(2);
  level.steps.moveOn(3);
}

}  // namespace wrenfield::baby_eating
