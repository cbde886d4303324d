/*
 * Steps through loading and running the machine, with a tap or a drop leading from one stage to
 * the next. `bring` keeps its callback in a member because several player actions pass before
 * closeLid calls it, while the two callbacks of the switch travel inside the lambdas. The open and
 * the closed lid are separate sprites, and so are the oranges on the plate and those in the air,
 * so a change of state is a swap of what is shown.
 */
#include "scenes/crafts/princess_care/juicer.h"

namespace wrenfield::princess_care {
namespace {

constexpr Vec2 orangesOnPlate[] = {{85.1, 88.5}, {164.3, 87.6}, {122.3, 65.1}, {75.5, 47}, {167.9, 49.8}};
constexpr Vec2 orangesInAir[] = {{511, 669}, {589, 627}, {537, 632}, {466, 638}, {586, 566}};
constexpr Hint tapLid{{{672, 552}, {672, 552}}, -90};
constexpr Hint tapOpenLid{{{628, 540}, {628, 540}}, 90};
constexpr Hint plateToJuicer{{{444, 135}, {706, 486}}};
constexpr Hint tapSwitch{{{678, 400}, {678, 400}}, -90};

}  // namespace

Juicer::Juicer(DiningRoom& room)
    : room(room),
      level(room.level),
      juicer(level.addWaiting("ani-1.png", {635, 337})),
      juicerLid(level.addWaiting("ani-2.png", {637, 527})),
      juiceStream(level.addWaiting("ani-3.png", {634, 266}, {.hidden = true})),
      juicerLidAside(level.add<Sprite>("ani-4.png", {691, 615}, {.hidden = true})),
      orangePlate(level, level.addWaiting("PlateForOrange.png", {363, 173})) {
  for (const Vec2 place : orangesOnPlate) {
    plateOranges.push_back(orangePlate.button->add<Sprite>("care_Orange.png", place));
  }
  for (const Vec2 place : orangesInAir) {
    juicerOranges.push_back(level.add<Sprite>("care_Orange.png", place, {.hidden = true}));
  }
}

void Juicer::bring(Callback whenLoaded) {
  loaded = std::move(whenLoaded);
  // The stream slides in hidden with the machine, so that it is in place when `run` shows it.
  level.toolIN({juicer, juicerLid, juiceStream}, shortly);
  level.slideIn(&orangePlate, 2, 0.8);
  // The lid is offered when the plate has arrived, at 2 + 0.8 = 2.8 s.
  level.after(2.8, [this] {
    room.handoneway(tapLid);
    level.awaitTap(juicerLid, [this] { openLid(); });
  });
}

void Juicer::openLid() {
  sound().play("button_touch.mp3");
  juicerLid->hide();
  juicerLidAside->show();
  room.handoneway(plateToJuicer);
  level.offerDrop(orangePlate, room.aimAt({574, 530}), [this] { tipOranges(); });
}

void Juicer::tipOranges() {
  Sprite& plate = *orangePlate.button;
  plate.setPosition({524, 630});
  // The plate is fully tilted at 0.5 s, level again at 0.5 + 0.2 + 0.3 = 1 s and back at its
  // pickup point at 1.5 s, when the lid can be closed.
  plate.run(sequence(
      rotateTo(0.5, 30), delay(0.2), playClip("powder.mp3"), [this] { level.appreciate_sound(); },
      rotateTo(0.3, 0), moveTo(0.5, orangePlate.pickupPoint),
      [this] { level.toolOUT({&orangePlate}, shortly); }));
  // The oranges on the plate are its children and would turn and leave with it. At full tilt they
  // give way to loose ones, which fall into the machine in 0.5 s.
  for (Sprite* orange : plateOranges) orange->after(0.5, hide());
  for (Sprite* orange : juicerOranges) orange->after(0.5, sequence(show(), moveTo(0.5, {635, 522}), hide()));

  level.after(1.5, [this] {
    room.handoneway(tapOpenLid);
    level.awaitTap(juicerLidAside, [this] { closeLid(); });
  });
}

void Juicer::closeLid() {
  level.handHide();
  sound().play("button_touch.mp3");
  juicerLid->show();
  juicerLidAside->hide();
  level.appreciate_sound();
  loaded();
}

void Juicer::askForSwitch(Callback poured, Callback stopped) {
  room.handoneway(tapSwitch);
  // The hidden target serves as the area to tap, since the switch has no sprite of its own. The
  // callbacks are copied because the tap comes after this method has returned.
  level.awaitTap(room.aimAt({635, 354}), [this, poured, stopped] { run(poured, stopped); });
}

// Starts the rocking and the stream together but ends them apart: the stream at 2.1 s, the motor
// at 4 s. Both loops are endless and last until they are stopped.
void Juicer::run(const Callback& poured, const Callback& stopped) {
  level.handHide();
  level.workClip.loop("mixer.mp3");
  for (Sprite* part : {juicer, juicerLid})
    part->run(forever(rotateTo(0.1, 1), rotateTo(0.1, 0), rotateTo(0.1, -1)));
  juiceStream->show();
  juiceStream->run(forever(animate({"ani-55.png", "ani-44.png", "ani-3.png"}, 0.5)));

  // The callback is captured by value, as the reference may no longer be valid when the delay is
  // over.
  level.after(2.1, [this, poured] {
    juiceStream->stopActions();
    juiceStream->hide();
    poured();
  });
  level.after(4, [this, stopped] {
    for (Sprite* part : {juicer, juicerLid}) part->stopActions();
    level.workClip.stop();
    stopped();
  });
}

// Two parts are enough here: the plate has left after tipping, and the stream and the open lid are
// hidden.
void Juicer::takeAway(Callback left) { level.toolOUT({juicer, juicerLid}, shortly, std::move(left)); }

}  // namespace wrenfield::princess_care
