/*
 * Runs the two automatic jobs on the traced outline, cutting and then sewing, as one chain of
 * timers. Each tool slides in on the tray, is offered, and sets off by itself once its tip touches
 * `start`; a shared round then carries it from dot to dot while the cloth pictures swap by
 * scaling. The scissors' job schedules the machine, and the machine's ends in `done`.
 */
#include "scenes/crafts/sewing/tailoring.h"

namespace wrenfield::sewing {
namespace {

constexpr Vec2 fingerToTip{0, -20};
constexpr Vec2 aboveDot{0, 60};
constexpr double secondsPerDot = 0.3;
constexpr double machineSeconds = 5.1;

}  // namespace

Tailoring::Tailoring(Workroom& room, const Node& start, Callback done)
    : room(room),
      level(room.level),
      start(start),
      done(std::move(done)),
      scissors{level, level.addWaiting("decoration_Scissor_panel.png", {134, 90}),
               room.addHidden("deco_Scissor1.png", {.rotation = -180})},
      sewingMachine{level, level.addWaiting("decoration_stiching_machine_panel.png", {134, 80}),
                    room.addHidden("stiching_machine2.png")},
      targetRing(level.add<Sprite>("round_indicator_vosk.png", {421, 530}, {.hidden = true})) {
  scissors.manner.pickClip = sewingMachine.manner.pickClip = nullptr;
}

void Tailoring::bringScissors() {
  room.toolIN(0.1, {&scissors});
  level.after(1, [this] {
    offer(scissors, {"deco_Scissor2.png", "deco_Scissor1.png"}, 0.6, [this] { cut(); });
  });
}

void Tailoring::bringMachine() {
  room.toolIN(0.1, {&sewingMachine});
  level.after(1.5, [this] {
    offer(sewingMachine, {"stiching_machine2.png", "stiching_machine1.png"}, 0.5, [this] { stitch(); });
  });
}

void Tailoring::offer(Tool& tool, std::vector<std::string> frames, double secondsPerFrame, Callback setOff) {
  const auto showRing = [this] { targetRing->run(forever(show(), rotateBy(2, 360))); };
  const auto carry = [this, &tool, frames, secondsPerFrame, setOff](Vec2 finger) {
    if (!working) working = tool.inHand->run(forever(animate(frames, secondsPerFrame)));
    if (room.reaches(finger + fingerToTip, start)) setOff();
  };
  // A zero lets the tool's first drag start its own frames; the id then stays set, so later drags
  // don't start the loop again.
  working = 0;
  tool.offer({.picked = showRing, .dragged = carry});
}

void Tailoring::cut() {
  const double cutAfter = room.dress.cutAfter;
  runRound(scissors, cutAfter, "VY_Scissors.mp3");
  room.cutCloth->after(cutAfter, scaleTo(0.5, 1, Ease::BackOut));
  for (Sprite* offcut : {room.outlineDrawing, room.plainCloth})
    offcut->after(cutAfter, scaleTo(0.5, 0, Ease::BackIn));
  // The tray starts out at 5.6 + 0.3 = 5.9 s. It must be gone by 7.1 s, because its next way in is
  // reckoned from where it stands then.
  level.after(7.1, [this] { bringMachine(); });
}

void Tailoring::stitch() {
  const Dress& dress = room.dress;
  runRound(sewingMachine, machineSeconds);
  level.workClip.loop("Weight_Machine.mp3");
  level.after(machineSeconds, [this] { level.workClip.stop(); });
  room.cutCloth->after(dress.cutAfter, scaleTo(0.5, 0, Ease::BackIn));
  room.stitchedCloth->after(dress.stitchedAfter, scaleTo(0.5, 1, Ease::BackIn));
  room.stitchedCloth->after(dress.finishedAfter, scaleTo(0.2, 0, Ease::BackIn));
  room.finishedDress->after(dress.finishedAfter, scaleTo(0.2, 1, Ease::BackIn));
  level.after(6.6, done);
}

void Tailoring::runRound(Tool& tool, double returnAfter, const char* clipAtEachDot) {
  tool.withdraw();
  // The ring's endless loop contains `show()`, so it is stopped before it is hidden, or its next
  // turn would bring it back.
  targetRing->stopActions();
  targetRing->hide();

  std::vector<Action> moves;
  for (const Vec2 dot : room.dress.outline) {
    if (clipAtEachDot) moves.push_back(playClip(clipAtEachDot));
    moves.push_back(moveTo(secondsPerDot, dot + aboveDot));
  }
  // The first move waits 0.3 s, so 10 dots would end at 0.3 + 10 × 0.3 = 3.3 s. `returnAfter` must
  // be no shorter than the round, or the flight back would start during it.
  tool.inHand->after(secondsPerDot, sequence(std::move(moves)));
  tool.inHand->after(returnAfter, sequence(moveTo(0.5, tool.pickupPoint, Ease::BackOut), hide()));

  level.after(5, [this] { room.staPartical(outlineSparklePlace); });
  // The machine's flight ends at 5.1 + 0.5 = 5.6 s, just as its button takes over.
  level.after(5.6, [this, &tool] {
    tool.button->show();
    room.toolOUT(0.3, {&tool});
  });
}

}  // namespace wrenfield::sewing
