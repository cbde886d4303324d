/*
 * Lets the player carry the ring and checks, at each movement, whether it has reached the toy
 * asked for. A request is kept in `waiting` from request() until that contact, which uses it up,
 * lands the ring and calls back. A release without contact repeats the hint and the pulse.
 */
#include "scenes/nursery/toy_play/selection_ring.h"

#include <utility>

namespace wrenfield::toy_play {
namespace {

constexpr Vec2 home{612, 79};
constexpr Vec2 afterMiss{608, 86};
constexpr int overToys = 3;

}  // namespace

SelectionRing::SelectionRing(NurseryLevel& level, HitProbe& probe)
    : level(level), probe(probe), ring(level, level.add<Sprite>("ring_Play.png", home, {.z = overToys})) {
  ring.pickupPoint = afterMiss;
  ring.offer({.picked = [this] { pick(); },
              .dragged = [this](Vec2 finger) { drag(finger); },
              .released = [this] { release(); }});
}

void SelectionRing::request(const Node& toy, Vec2 spot, Callback delivered) {
  waiting = Request{&toy, spot, std::move(delivered)};
  hint();
}

void SelectionRing::beckon() {
  // Both a new request and a release lead here, so the former pulse is stopped before another
  // starts.
  ring.button->stopAction(pulsing);
  pulsing = ring.button->run(pulse(1.1, 0.3));
}

void SelectionRing::comeBack(double wait, double locked) {
  ring.button->setZ(overToys);
  ring.button->after(wait, sequence(place(home), show()));
  // PlayView passes 0.6 and 1.7, so the ring is in view for 1.1 s before it can be picked.
  level.after(locked, [this] { ring.offerAgain(); });
}

void SelectionRing::pick() {
  ring.button->stopActions();
  level.hand.HandHide();
}

void SelectionRing::drag(Vec2 finger) {
  if (!waiting || !probe.reaches(finger, waiting->toy->box())) return;
  // The request is emptied before the callback runs, so further movements stop at the check above
  // and the toy is delivered once.
  const Request met = *std::exchange(waiting, std::nullopt);
  // A request that came while the ring was in hand has its hint still running.
  level.hand.HandHide();
  land(ring, met.spot, 200);
  met.delivered();
}

void SelectionRing::release() {
  ring.button->after(0.5, [this] {
    hint();
    beckon();
  });
}

void SelectionRing::hint() {
  if (waiting) level.hand.HandOneWay({{680, 180}, waiting->toy->position() + Vec2{25, 25}}, 0.3);
}

}  // namespace wrenfield::toy_play
