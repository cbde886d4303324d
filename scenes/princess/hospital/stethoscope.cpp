/*
 * Lets the player listen to her heart: picking up the stethoscope brings a large view of the wall
 * monitor, and touching the ring plays the beat and its wave. `listening` wraps the tray's step,
 * adding the ring on the way in and the monitor's return on the way out.
 */
#include "scenes/princess/hospital/stethoscope.h"

#include "scenes/common/reach.h"

namespace wrenfield::hospital {
namespace {

constexpr HintPath trayToChest{{242, 177}, {538, 499}};
constexpr Vec2 chestPiece{60, -30};
constexpr Reach stethoscopeReach{.top = {1000, 999}};

}  // namespace

Stethoscope::Stethoscope(Ward& ward)
    : ward(ward),
      level(ward.level),
      wallMonitor(level.add<Sprite>("heartbit_machine_thumb_princess.png", {729, 694})),
      wallMonitorZoom(level.add<Sprite>("heartbit_machine_use_princess.png", {765, 710}, {.hidden = true})),
      wallMonitorWave(level.add<Sprite>("heartbit_machine_ani_1_Quenby.png", {683, 510}, {.hidden = true})),
      stethoscope(ward.addTool("stethoscope_thumb_princess.png", "stethoscope_use_princess.png",
                               {.anchor = {0.5, 1}})) {}

Step Stethoscope::listening() {
  const Step onTray = ward.carrying(stethoscope, trayToChest,
                                    {.clip = "HeartBeat_S.mp3",
                                     .picked = [this] { pullMonitorClose(); },
                                     .dragged = [this](Vec2 finger) { carry(finger); }});
  const auto come = [this, onTray] {
    onTray.come();
    ward.showRing({485, 466});
  };
  const auto back = [this, onTray] {
    onTray.back();
    putMonitorBack();
  };
  return {come, back};
}

void Stethoscope::pullMonitorClose() {
  wallMonitor->hide();
  // Every pick comes here, also one after an early release, so a slide still running is stopped
  // before the new one starts.
  wallMonitorZoom->stopActions();
  wallMonitorZoom->run(sequence(show(), moveTo(0.5, {679, 515})));
}

void Stethoscope::carry(Vec2 finger) {
  stethoscopeReach.hold(*stethoscope.inHand);
  if (level.probeAt(finger + chestPiece).overlaps(*ward.targetRing)) listen();
}

void Stethoscope::listen() {
  level.workClip.resume();
  sound().play("tap_item copy 2.mp3");
  ward.hideRing();
  ward.snap(stethoscope, {437, 498});
  // The wait of 0.3 s plus the 2.1 s of `heartbeat` ends at 2.4 s, just before the sound stops and
  // the tool leaves at 2.5.
  wallMonitorWave->after(0.3, sequence(show(), heartbeat("heartbit_machine_ani_%d_Quenby.png")));
  stethoscope.flyBack(2.5);
  ward.endListening(herShoulder, 2.5);
  level.steps.finish(3.3);
}

void Stethoscope::putMonitorBack() {
  wallMonitorWave->hide();
  // Both wait 1 s, so the small monitor reappears as the large one goes.
  wallMonitorZoom->after(1, hide());
  wallMonitor->after(1, show());
}

}  // namespace wrenfield::hospital
