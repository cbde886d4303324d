/*
 * Shows three kinds of hint, a dragging hand, a bouncing arrow and a turning ring, as sprites that
 * wait hidden off stage. Showing one puts an endless loop in place of its earlier actions. Hiding
 * one stops them all and parks the sprite again.
 */
#include "scenes/common/hints.h"

namespace wrenfield {
namespace {

Sprite* addHidden(Node& parent, const std::string& file, Look look) {
  look.hidden = true;
  return parent.add<Sprite>(file, offStage, look);
}

void putAway(Node& hint) {
  hint.stopActions();
  hint.hide();
  hint.setPosition(offStage);
}

}  // namespace

HintHand::HintHand(Node& parent, const std::string& file, Look look) : hand(addHidden(parent, file, look)) {}

void HintHand::HandOneWay(HintPath path, double wait) {
  // The wait is an action of the hand itself, so stopping the hand's actions also drops a hint
  // that has not begun.
  hand->after(wait, [this, path] { HandOneWayRun(path); });
}

void HintHand::HandOneWayRun(HintPath path) {
  hand->stopActions();
  hand->setPosition(path.from);
  // The way back is made while hidden, so only the drag is seen; a round lasts 1 + 1 + 0.1 = 2.1
  // s.
  hand->run(forever(show(), moveTo(1, path.to), delay(1), hide(), moveTo(0.1, path.from)));
}

void HintHand::HandHide() { putAway(*hand); }

HintArrow::HintArrow(Node& parent, const std::string& file, int z) : arrow(addHidden(parent, file, {.z = z})) {}

void HintArrow::ArrowCome(Vec2 spot, double wait) {
  putAway(*arrow);
  arrow->setPosition(spot);
  // The jump ends on the spot where it starts, so the arrow bounces in place.
  arrow->after(wait, forever(show(), jumpTo(0.5, spot, 10)));
}

void HintArrow::ArrowHide() { putAway(*arrow); }

TargetRing::TargetRing(Node& parent, const std::string& file, Look look)
    : ring(addHidden(parent, file, look)) {}

void TargetRing::RingIndicatorCome(Vec2 spot) {
  ring->stopActions();
  ring->setPosition(spot);
  ring->run(forever(show(), rotateBy(5, 360)));
}

void TargetRing::RingIndicatorHide() { putAway(*ring); }

}  // namespace wrenfield
