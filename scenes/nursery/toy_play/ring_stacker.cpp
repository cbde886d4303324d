/*
 * Plays the ring game, in which one ring at a time can be dragged. Rings wait off to the side,
 * slide into the panel's two places, and drop onto the stand when the finger brings them to the
 * peg's tip. doneCount drives this: it is both the number of rings stacked and the index of the
 * one due.
 */
#include "scenes/nursery/toy_play/ring_stacker.h"

namespace wrenfield::toy_play {
namespace {

// Resting places by ring index, from the bottom of the stand upwards.
constexpr Vec2 onStand[] = {{382, 406}, {382, 470}, {385, 528}, {382, 577},
                            {380, 621}, {380, 659}, {381, 694}, {379, 767}};
constexpr int ringCount = std::size(onStand);
constexpr Vec2 duePlace{220, 137};
constexpr Vec2 nextPlace{546, 137};
constexpr Vec2 queue{2000, 137};
constexpr Vec2 pegTip{378, 750};
constexpr Rect zone{pegTip, {100, 100}};

}  // namespace

Ringtoy::Ringtoy(NurseryLevel& level, PopUp& popUp, HitProbe& probe)
    : Toy(level),
      popUp(popUp),
      probe(probe),
      stand(level.add<Sprite>("ring_stand_Play.png", {382, 541}, PopUp::piece)) {
  for (int number = 1; number <= ringCount; ++number) {
    auto* button = level.add<Sprite>(numbered("ring_%d_thumb_Play.png", number), queue, PopUp::piece);
    auto* ring = level.add<Sprite>(numbered("ring_%d_Play.png", number), queue, PopUp::piece);
    rings.emplace_back(level, button, ring);
  }
}

void Ringtoy::start() {
  // The same object is played again in each cycle, so the count and the buttons' places are reset
  // here.
  doneCount = 0;
  popUp.open();
  stand->setScale(0);
  stand->after(0.7, sequence(show(), popIn(0.5)));
  for (Tool& ring : rings) {
    ring.button->setPosition(queue);
    ring.button->show();
  }
  const auto slideIn = [](Tool& ring, Vec2 place) {
    // The stand has finished growing at 1.2 s, just before the rings slide in.
    ring.travelTo(place, sequence(delay(1.3), moveTo(0.3, place, Ease::BackOut)));
  };
  slideIn(rings[0], duePlace);
  slideIn(rings[1], nextPlace);
  offerNext();
  hint();
}

void Ringtoy::hint() {
  // The hand may still have the size that the ball gave it.
  const Vec2 fromFingertip = Vec2{64, 50} * level.hand.sprite().scale().x;
  level.hand.HandOneWay({duePlace + fromFingertip, Vec2{400, 780} + fromFingertip}, 1.7);
}

void Ringtoy::offerNext() {
  Tool& ring = rings[doneCount];
  const auto pick = [this, &ring] {
    level.hand.HandHide();
    // The ring in hand passes over the next one's button.
    ring.inHand->setZ(PopUp::z);
  };
  const auto drag = [this](Vec2 finger) {
    // The ring is taken as soon as it comes near the tip, without waiting for the player to let
    // go.
    if (probe.reaches(finger, zone)) stack();
  };
  ring.offer({.picked = pick, .dragged = drag});
}

void Ringtoy::stack() {
  Tool& ring = rings[doneCount];
  land(ring, pegTip, 100);
  // The hop in land() lasts 0.5 s, and the slide down the peg follows it. The next ring is offered
  // after 1 s, when both are over.
  ring.inHand->after(0.5, moveTo(0.5, onStand[doneCount]));
  // Counted before the moves: after the first ring, index 1 goes to the due place and index 2 to
  // the next one.
  ++doneCount;
  moveUp(doneCount, duePlace);
  moveUp(doneCount + 1, nextPlace);
  level.after(1, [this] {
    level.randomSound();
    if (doneCount < ringCount) offerNext();
  });
  // Closing is set off at once, but its first wait of 2.2 s leaves the last ring time to settle.
  if (doneCount == ringCount) finish();
}

void Ringtoy::moveUp(int index, Vec2 place) {
  if (index < ringCount) rings[index].travelTo(place, moveTo(0.5, place));
}

void Ringtoy::finish() {
  std::vector<Sprite*> pieces{stand};
  for (Tool& ring : rings) pieces.push_back(ring.inHand);
  popUp.close(pieces, {.piecesWait = 2.2, .boardWait = 2.3, .backdropWait = 2.8});
  endAfter(3.3);
}

}  // namespace wrenfield::toy_play
