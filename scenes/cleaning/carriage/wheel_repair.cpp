/*
 * Mends the broken wheel in a close-up, in three stages: the wrench takes off the old nut,
 * `Spokes` replaces the broken spokes, and the wrench tightens a new nut. Both wrench stages go
 * through `bringWrench`, which turns the nut when the jaw reaches it and leaves the rest to the
 * `gripped` callback. The new nut and new spokes lie outside the close-up, so they are shrunk
 * separately when it closes.
 */
#include "scenes/cleaning/carriage/wheel_repair.h"

namespace wrenfield::carriage_repair {
namespace {

constexpr Vec2 hub{384, 512};
// The nut is tested at the jaw, above the finger: a finger at {384, 444} puts the jaw right on the
// hub at {384, 512}.
constexpr Vec2 jawFromFinger{0, 68};
constexpr double turningSeconds = 3;

}  // namespace

WheelRepair::WheelRepair(Workshop& shop, Sprite* brokenWheel)
    : shop(shop),
      brokenWheel(brokenWheel),
      closeUp(shop),
      spokes(shop, closeUp),
      oldNut(closeUp.add("nail_carriage.png", hub, {.z = 3})),
      newNut(shop.level.add<Sprite>("nail_carriage.png", {hub.x, 2000}, {.z = depth::newWheel})),
      wrench(shop, {"wrench_btn_carriage.png", "wrench-use_carriage.png", {643, 125}, {646, 168}, 168}) {
  closeUp.add("wheel-shadow_carriage.png", {384, 502});
  closeUp.add("wheel_carriage.png", hub, {.z = 2});
}

void WheelRepair::start(Callback whenDone) {
  done = std::move(whenDone);
  closeUp.openAtTap(brokenWheel, {178, 321}, [this] { loosenOldNut(); });
}

void WheelRepair::loosenOldNut() {
  bringWrench(oldNut, [this](Vec2 finger) {
    // The nut has finished turning after 2.5 seconds. Its fall takes another 0.5, so it is gone at
    // 3, when the wrench leaves.
    oldNut->after(2.5, sequence(moveTo(0.5, finger - Vec2{0, 1000}), hide()));
    wrench.leave(turningSeconds, [this] { replaceSpokes(); });
  });
}

void WheelRepair::replaceSpokes() {
  spokes.replace([this] { brokenWheel->setPicture("wheel-right-part_carriage.png"); },
                 [this] { tightenNewNut(); });
}

void WheelRepair::tightenNewNut() {
  newNut->run(sequence(moveTo(0.5, hub), playClip("hammer.mp3")));
  // Set only now, because the wrench also leaves after the first nut, when the close-up must stay
  // open.
  wrench.leaving = [this] {
    closeUp.close(1, done);
    spokes.vanish(1);
    newNut->after(1, shrinkAway());
  };
  // Nothing is passed to run afterwards, since `done` is called by the closing of the close-up.
  bringWrench(newNut, [this](Vec2) { wrench.leave(turningSeconds, {}); });
}

void WheelRepair::bringWrench(Sprite* nut, std::function<void(Vec2)> gripped) {
  shop.hintFromTray(hub);
  wrench.come({.dragged =
                   [this, nut, gripped](Vec2 finger) {
                     if (!shop.probeAt(finger + jawFromFinger).overlaps(*nut)) return;
                     turn(nut);
                     gripped(finger);
                   },
               .released = [this] { shop.hintFromTray(hub, 0.5); }});
}

void WheelRepair::turn(Sprite* nut) {
  // These steps add up to 2.5 seconds, and the wrench's two rounds of 1.5 to 3, which is
  // `turningSeconds`. The three have to be changed together.
  nut->run(sequence(delay(0.5), rotateBy(0.5, 270), delay(1), rotateBy(0.5, 360)));
  // Moves the pivot close to the wrench's top end, so that it swings about the nut and not about
  // its own middle.
  wrench.inHand->setAnchor({0.5, 0.9});
  wrench.inHand->setPosition({383, 520});
  wrench.inHand->run(
      repeat(2, sequence(delay(0.5), playClip("Screw Fitting.mp3"), rotateBy(0.5, 360), delay(0.5))));
  shop.level.after(turningSeconds, [this] { shop.toolEndParticle(hub); });
}

}  // namespace wrenfield::carriage_repair
