/*
 * Wraps a use's callbacks so that the hint hides or restarts first and the use's own callback runs
 * after it. dropWhen() builds a use that ends itself at the target.
 */
#include "scenes/common/tool_hint.h"

namespace wrenfield {

ToolUse ToolHint::around(ToolUse use) const {
  giveWayIn(use);
  // Holds a copy of the hint, since the one given to offerWithHint() may be a temporary; the hand
  // is still a reference and must outlive the use.
  use.released = [hint = *this, released = std::move(use.released)] {
    if (!hint.again || hint.again()) hint.hand.HandOneWay(hint.path, 0.5);
    if (released) released();
  };
  return use;
}

void ToolHint::giveWayIn(ToolUse& use) const {
  const auto giveWay = [hint = *this] { hint.hide ? hint.hide() : hint.hand.HandHide(); };
  if (givesWay == GivesWay::AtPick) {
    use.picked = [giveWay, picked = std::move(use.picked)] {
      giveWay();
      if (picked) picked();
    };
    return;
  }
  // Hides at every move, so a pick without a move leaves the hand showing.
  use.dragged = [giveWay, dragged = std::move(use.dragged)](Vec2 finger) {
    giveWay();
    if (dragged) dragged(finger);
  };
}

void offerWithHint(Tool& tool, const ToolHint& hint, double wait, ToolUse use) {
  tool.offer(hint.around(std::move(use)));
  hint.hand.HandOneWay(hint.path, wait);
}

ToolUse dropWhen(Tool& tool, std::function<bool(Vec2 finger)> isOver, Callback dropped) {
  return {.dragged = [&tool, isOver = std::move(isOver), dropped = std::move(dropped)](Vec2 finger) {
    if (!isOver(finger)) return;
    tool.withdraw();
    dropped();
  }};
}

}  // namespace wrenfield
