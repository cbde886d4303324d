/*
 * Plays the baby's heartbeat on a monitor once two leads are placed and two buttons pressed.
 * `placingLeads` brings everything in and offers `lead2` first; placing it leads to `lead1`, and
 * that moves the chain on to the buttons. Both buttons share `askForPress`, and the second starts
 * the sound and the picture. The first two steps have no way out of their own, so the machine
 * stays until `leave` clears it after the third.
 */
#include "scenes/princess/hospital/heart_monitor.h"

namespace wrenfield::hospital {

struct HeartMonitor::LeadPlan {
  /// A lead that reaches `bound` is put back `to` there.
  struct Hold {
    double bound;
    double to;
  };

  Vec2 rest;
  Vec2 tip;
  Vec2 ring;
  Rect target;
  Vec2 placed;
  // `lowAside` is tested against y but moves the lead along x; the other three test and move the
  // same axis.
  Hold right, lowAside, top, bottom;
};

namespace {

using LeadPlan = HeartMonitor::LeadPlan;

constexpr LeadPlan upperLead{.rest = {219, 339},
                             .tip = {210, -60},
                             .ring = {481, 266},
                             .target = dropSquare({287, 316}),
                             .placed = {287, 316},
                             .right = {302, 300},
                             .lowAside = {191, 192},
                             .top = {303, 298},
                             .bottom = {125, 126}};
constexpr LeadPlan lowerLead{.rest = {250, 297},
                             .tip = {180, -105},
                             .ring = {473, 146},
                             .target = dropSquare({472, 148}),
                             .placed = {300, 249},
                             .right = {334, 330},
                             .lowAside = {215, 214},
                             .top = {336, 335},
                             .bottom = {156, 155}};

constexpr Vec2 machinePlace{87, 302};
constexpr Vec2 displayPlace{101, 323};
constexpr Vec2 firstButtonPlace{115, 225};
constexpr Vec2 secondButtonPlace{189, 246};

constexpr HintPath toUpperRing{{273, 406}, {527, 305}};
constexpr HintPath toLowerRing{{284, 353}, {519, 192}};
constexpr HintPath onFirstButton{{182, 244}, {156, 240}};
constexpr HintPath onSecondButton{{254, 287}, {228, 272}};

/// Keeps the lead within its cable's reach, and says where the probe goes. Every hold, along either axis, gives
/// the probe its x.
Vec2 hold(Sprite& lead, const LeadPlan& plan) {
  // The probe is taken before any hold, so its y follows the drag even when the lead is stopped.
  // With `upperLead` dragged to (250, 380), the probe starts at (460, 320); the top hold leaves
  // the lead at (250, 298) and the probe at (298, 320), inside the square from (287, 316) to (387,
  // 416). If several holds apply, the last one sets the probe's x.
  Vec2 place = lead.position();
  Vec2 probe = place + plan.tip;
  if (place.x >= plan.right.bound) probe.x = place.x = plan.right.to;
  if (place.y <= plan.lowAside.bound) probe.x = place.x = plan.lowAside.to;
  if (place.y >= plan.top.bound) probe.x = place.y = plan.top.to;
  if (place.y <= plan.bottom.bound) probe.x = place.y = plan.bottom.to;
  lead.setPosition(place);
  return probe;
}

Sprite* addParked(Node& level, const std::string& file, Vec2 place) {
  return level.add<Sprite>(file, parked(place, leftWing));
}

}  // namespace

HeartMonitor::HeartMonitor(Ward& ward)
    : ward(ward),
      level(ward.level),
      lead1(level, addParked(level, "heartbit_machine_stetascop_1_princess.png", lowerLead.rest)),
      lead2(level, addParked(level, "heartbit_machine_stetascop_2_princess.png", upperLead.rest)),
      monitorMachine(addParked(level, "heartbit_machine_princess.png", {148, 675})),
      pulseDisplay(
          level.add<Sprite>("S_heartbit_machine_ani_4_princess.png", displayPlace, {.z = 1, .hidden = true})),
      monitorButton1(addParked(level, "button-1_princess.png", firstButtonPlace)),
      monitorButton2(addParked(level, "button-1_princess.png", secondButtonPlace)) {
  sound().preload("HeartBeat_S.mp3");
}

Step HeartMonitor::placingLeads() {
  return {.come = [this] {
    monitorMachine->run(comeIn(machinePlace, leftWing));
    monitorButton1->run(comeIn(firstButtonPlace, leftWing));
    monitorButton2->run(comeIn(secondButtonPlace, leftWing));
    ward.toolTray.bring(lead1, lowerLead.rest);
    ward.toolTray.bring(lead2, upperLead.rest);
    ward.showRing(upperLead.ring);
    level.showHint(toUpperRing, 1);
    offerLead(lead2, upperLead, [this] {
      ward.showRing(lowerLead.ring);
      level.showHint(toLowerRing, 0.7);
      level.after(0.5, [this] { offerSecondLead(); });
    });
  }};
}

void HeartMonitor::offerSecondLead() {
  offerLead(lead1, lowerLead, [this] {
    ward.hideRing();
    level.showHint(onFirstButton);
    level.steps.moveOn(0.6);
  });
}

// `plan` is captured by reference and read on every later drag, so it must outlive the offer, as
// the two constants above do.
void HeartMonitor::offerLead(Tool& lead, const LeadPlan& plan, Callback placed) {
  const auto dragged = [this, &lead, &plan, placed](Vec2 finger) {
    const Rect probe = level.probeAt(hold(*lead.inHand, plan)).box();
    // The finger counts as well as the probe, because a held lead cannot follow it: the upper ring
    // is at x 481, while the lead is stopped at 302.
    if (!probe.intersects(plan.target) && !ward.targetRing->contains(finger)) return;
    lead.withdraw();
    lead.inHand->setPosition(plan.placed);
    randomSound();
    placed();
  };
  level.offer(lead, {.dragged = dragged});
}

Step HeartMonitor::pressingFirstButton() {
  const auto pressed = [this] {
    level.showHint(onSecondButton, 1);
    level.steps.moveOn(1);
  };
  return {.come = [this, pressed] { askForPress(monitorButton1, pressed); }, .comesQuietly = true};
}

Step HeartMonitor::pressingSecondButton() {
  return {.come = [this] { askForPress(monitorButton2, [this] { showPulse(); }); },
          .back = [this] { leave(); },
          .comesQuietly = true};
}

void HeartMonitor::askForPress(Sprite* button, Callback pressed) {
  button->run(pulse(1.1, 0.2));
  level.awaitTap(button, [this, button, pressed] {
    // The hand goes before `pressed` runs, because the first button's `pressed` asks for the next
    // hint, which must not be hidden with the old one.
    level.hand.HandHide();
    button->stopActions();
    button->setPicture("button-2_princess.png");
    sound().play("btn_8_press 2.mp3");
    pressed();
  });
}

void HeartMonitor::showPulse() {
  level.workClip.loop("HeartBeat_S.mp3");
  // The wait of 0.3 s and the 2.1 s of `heartbeat` end at 2.4 s, just when `endListening` stops
  // the looping clip. Change these together.
  pulseDisplay->after(0.3, sequence(show(), heartbeat("S_heartbit_machine_ani_%d_princess.png")));
  ward.endListening({433, 291}, 2.4);
  level.steps.finish(3);
}

void HeartMonitor::leave() {
  for (Sprite* part : {monitorMachine, pulseDisplay, monitorButton1, monitorButton2})
    part->run(goOut(part->position(), leftWing));
  ward.toolTray.takeAway(lead1);
  ward.toolTray.takeAway(lead2);
}

}  // namespace wrenfield::hospital
