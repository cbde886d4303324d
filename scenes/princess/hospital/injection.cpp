/*
 * Gives the injection: the syringe is dragged from the tray to a ring on her arm, and touching the
 * ring plays the whole act and ends the step.
 */
#include "scenes/princess/hospital/injection.h"

namespace wrenfield::hospital {
namespace {

constexpr HintPath trayToArm{{190, 118}, {318, 387}};
constexpr Vec2 tip{50, -80};

}  // namespace

Injection::Injection(Ward& ward)
    : ward(ward),
      level(ward.level),
      syringe(ward.addTool("injection_thumb_princess.png", "injection_ani_1_princess.png")) {}

Step Injection::giving() {
  const auto dragged = [this](Vec2 finger) {
    if (level.probeAt(finger + tip).overlaps(*ward.targetRing)) inject();
  };
  Step step = ward.carrying(syringe, trayToArm, {.dragged = dragged});
  // The old `come` is copied into the capture before `step.come` is replaced, so the new one can
  // bring the tray first and then place the ring.
  step.come = [this, bringTray = step.come] {
    bringTray();
    ward.showRing({275, 345});
  };
  return step;
}

void Injection::inject() {
  ward.hideRing();
  ward.snap(syringe, {222, 414});
  level.celebrate(herWaist, 0);
  syringe.inHand->after(1, sequence(
                               playClip("injection_levels.mp3"), [] { randomSound(); },
                               frames("injection_ani_%d_princess.png", 1, 4, 0.5)));
  syringe.flyBack(3.2);
  level.steps.finish(4);
}

}  // namespace wrenfield::hospital
