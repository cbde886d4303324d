#pragma once

#include "scenes/common/hints.h"
#include "scenes/common/tool.h"

namespace wrenfield {

/// The hint that shows where an offered tool goes. It gives way to the tool in the hand, and starts again
/// 0.5 s after an early release.
struct ToolHint {
  enum class GivesWay { AtPick, AtEachMove };

  HintHand& hand;
  HintPath path;
  GivesWay givesWay = GivesWay::AtEachMove;
  /// Hides the hand and whatever shows with it; the hand alone when left out.
  Callback hide = {};
  /// Whether an early release brings the hint back; always when left out.
  std::function<bool()> again = {};

  /// `use` with the hint's part: the hint gives way before the use's own pick or move, and comes back
  /// before its release.
  ToolUse around(ToolUse use) const;

 private:
  void giveWayIn(ToolUse& use) const;
};

/// Offers the tool with its hint, which shows after `wait`.
void offerWithHint(Tool& tool, const ToolHint& hint, double wait, ToolUse use);

/// A use that withdraws the tool, and calls `dropped`, at the first move where `isOver` holds for the finger.
ToolUse dropWhen(Tool& tool, std::function<bool(Vec2 finger)> isOver, Callback dropped);

}  // namespace wrenfield
