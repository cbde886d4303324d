/*
 * Slides in the jar with its cap, lets the player drag the open jar to the bowl, and plays the
 * pouring as one timed sequence. The honey in the bowl grows while the stream runs. The cap is
 * asked for once the jar is back, and the jar changes layers along the way to pass over or under
 * it.
 */
#include "scenes/newborn/baby_care/honey_jar.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 overBowl{434, 583};
// The cap lies at 7, between these two, and the stream at 9, above them all.
constexpr int underCap = 6;
constexpr int overCap = 8;

}  // namespace

HoneyJar::HoneyJar(MedicineTable& table)
    : table(table),
      level(table.level),
      jar(level, level.add<Sprite>("honey_babyCareVosk.png", {-203, 552}, {.z = underCap})),
      cap(level, "cap_babyCareVosk.png", capPlaces({202, 623}), 7),
      stream(level.add<Sprite>("honey_ani_3_babyCareVosk.png", overBowl, {.z = 9, .hidden = true})) {}

Step HoneyJar::pouring() {
  const auto come = [this] {
    jar.slideTo({203, 552});
    cap.comeIn([this] { offerJar(); });
  };
  const auto back = [this] {
    jar.slideTo({-203, 552});
    cap.leave();
  };
  return {come, back};
}

void HoneyJar::offerJar() {
  const auto dragged = [this](Vec2) {
    // A carried jar passes over the cap on the table; letting go puts it back under the cap's
    // layer.
    jar.button->setZ(overCap);
    if (jar.overlaps(*table.bowlBack)) pour();
  };
  level.offer(jar, jarToBowl, 0.5, {.dragged = dragged, .released = [this] { jar.button->setZ(underCap); }});
}

void HoneyJar::pour() {
  sound().play("button_touch_Wood.mp3");
  jar.withdraw();
  jar.button->setPosition(overBowl);
  // Tilting (0.5), streaming (1.5) and turning upright (0.5) end at 2.5 seconds, when the praise
  // comes. The slide back ends at 3, when the cap is asked for. Change these times together.
  jar.button->run(sequence(
      rotateTo(0.5, 95), hide(), [this] { startStream(); }, delay(1.5), [this] { endStream(); }, show(),
      rotateTo(0.5, 0), slide(jar.pickupPoint, 0.5)));

  level.after(2.5, [this] { level.GenralParticleLarge(table.honey->position()); });
  level.praiseAfter(2.5);
  level.after(3, [this] {
    // Needed here because the drag raised the jar, and the cap has to be drawn over it when it
    // closes.
    jar.button->setZ(underCap);
    cap.askToClose(jar.button, 0);
  });
}

void HoneyJar::startStream() {
  trickle.play("making_coconut_oil_pouring.mp3");
  stream->show();
  stream->run(animate(
      {"honey_ani_1_babyCareVosk.png", "honey_ani_2_babyCareVosk.png", "honey_ani_3_babyCareVosk.png"}, 0.5));
  // Lasts as long as the stream's delay of 1.5 seconds, so the bowl is full as the stream ends.
  table.honey->run(scaleTo(1.5, 1));
}

void HoneyJar::endStream() {
  trickle.stop();
  stream->hide();
  jar.button->setPicture("empty_jar_babyCareVosk.png");
}

}  // namespace wrenfield::baby_care
