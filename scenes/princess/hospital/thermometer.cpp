/*
 * Takes her temperature: the thermometer's tip is dragged to her mouth, where its clip plays until
 * `endListening` stops it.
 */
#include "scenes/princess/hospital/thermometer.h"

namespace wrenfield::hospital {
namespace {

constexpr HintPath trayToMouth{{242, 177}, {463, 602}};
constexpr Vec2 tip{40, 56};

}  // namespace

Thermometer::Thermometer(Ward& ward)
    : ward(ward),
      level(ward.level),
      thermometer(ward.addTool("thermometer_thumb_princess.png", "thermometer_use_princess.png", {.z = 1})) {}

Step Thermometer::measuring() {
  const auto dragged = [this](Vec2 finger) {
    // A finger at (400, 530) puts the probe at (440, 586), inside the square from (436, 578) to
    // (536, 678).
    if (level.probeAt(finger + tip).box().intersects(dropSquare({436, 578}))) putInMouth();
  };
  return ward.toolTray.carrying(thermometer, onTheTray, [this, dragged] {
    // The hint is part of the handling here, so it comes back after each early release, unlike one
    // given to `Ward::carrying`.
    level.offer(thermometer, {.hint = trayToMouth, .clip = "Bip_Thermometer.mp3", .dragged = dragged});
  });
}

void Thermometer::putInMouth() {
  ward.snap(thermometer, {375, 519});
  level.after(0.6, [this] { level.workClip.resume(); });
  ward.endListening(herShoulder, 3);
  thermometer.flyBack(3);
  level.steps.finish(3.7);
}

}  // namespace wrenfield::hospital
