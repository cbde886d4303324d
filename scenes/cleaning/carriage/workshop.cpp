/*
 * Runs the props that the carriage tasks share: a tray, a pointing hand, a progress bar and a
 * hidden probe for hit tests. There is a single copy of each, so tasks have to take turns with
 * them. The tray slides between x 1500 and x 642 in 0.5 s, with the same clip both ways.
 */
#include "scenes/cleaning/carriage/workshop.h"

namespace wrenfield::carriage_repair {
namespace {

constexpr Vec2 trayPlace{642, 111};
constexpr Vec2 trayParked{parkedX, 111};
constexpr Vec2 hintOnTray{743, 123};
constexpr int endlessly = -1;

}  // namespace

Workshop::Workshop(Level& level)
    : level(level),
      carriageHand(level.add(std::make_unique<Hand_Indication>(), {}, {.z = depth::hint})),
      progressBar(level, {37, 548}, {.z = depth::guide, .hidden = true}),
      tray(level.add<Sprite>("plate_carriage.png", trayParked, {.z = depth::tray})),
      hitProbe(level.add<Sprite>("CloseNormal.png", offStage, {.hidden = true})) {}

void Workshop::toolCome() {
  playTrayClip();
  tray->run(moveTo(0.5, trayPlace, Ease::BackOut));
}

void Workshop::toolGo(Callback gone) {
  playTrayClip();
  // The callback is part of the tray's own sequence, so it runs only once the tray is back at x
  // 1500.
  tray->run(sequence(moveTo(0.5, trayParked), std::move(gone)));
}

void Workshop::playTrayClip() { sound().play("tool_plate_come_go.mp3"); }

void Workshop::hintDrag(Vec2 from, Vec2 to, double wait) {
  carriageHand->OneWayMove(from, to, 0, wait, 1, endlessly);
}

void Workshop::hintFromTray(Vec2 to, double wait) { hintDrag(hintOnTray, to, wait); }

void Workshop::hintTap(Vec2 spot) { carriageHand->TapEffect(spot, 0.2, 1, endlessly, 0); }

void Workshop::acknowledgeTap() {
  hideHint();
  sound().play("button_touch.mp3");
}

Sprite* Workshop::addRing(Vec2 place) {
  auto* ring = level.add<Sprite>("Round_indication.png", place, {.z = depth::guide, .hidden = true});
  ring->run(forever(rotateBy(2, 360)));
  return ring;
}

void Workshop::progressbar_Come() { progressBar.frame().show(); }

void Workshop::progressbar_go() {
  // Emptying waits until the frame is hidden, so the drop to zero is not seen.
  progressBar.frame().after(0.6, sequence(hide(), [this] { progressBar.empty(); }));
}

// The reference is to the one shared probe. The next call moves it, so use the result before
// asking for another place.
const Node& Workshop::probeAt(Vec2 tip) {
  hitProbe->setPosition(tip);
  return *hitProbe;
}

void Workshop::toolEndParticle(Vec2 place) {
  const int praise = stage().random.between(1, 11);
  // One number picks both the burst and the chime, so burst 4 comes with chime 4. The praise is
  // drawn on its own.
  const int sparkle = stage().random.between(1, 10);
  level.add<Emitter>(numbered("ToolEndParticle_%d.plist", sparkle), place, {.z = depth::hint});
  sound().play(numbered("appreciation_sound_%d.mp3", praise));
  sound().play(numbered("magical_sound_%d.mp3", sparkle));
}

}  // namespace wrenfield::carriage_repair
