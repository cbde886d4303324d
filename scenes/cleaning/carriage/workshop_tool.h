#pragma once

#include "scenes/cleaning/carriage/workshop.h"

namespace wrenfield::carriage_repair {

struct WorkshopToolKind {
  std::string_view button;
  /// Null if the button itself is dragged.
  const char* inHand;
  /// Where the button stands on the tray.
  Vec2 stand;
  /// Where the tool flies back to.
  Vec2 landing = stand;
  double parkedY = stand.y;
};

/// A tool of the workshop: it comes and goes with the tray, and cannot be picked before it has arrived.
class WorkshopTool : public Tool {
 public:
  WorkshopTool(Workshop& shop, const WorkshopToolKind& kind);

  /// Comes with the tray, and is offered on arrival.
  void come(ToolUse use);
  /// Only the button's way in, for tools that share a tray.
  void slideIn(Callback arrived = {});
  /// Offers the tool; its pick also ends the hint.
  void handOver(ToolUse use);
  /// The work is done: after a wait the tool flies back, and then leaves with the tray.
  void leave(double wait, Callback gone);
  /// Runs as the tool starts to leave, for whatever travels with it.
  Callback leaving;

 protected:
  Workshop& shop;

 private:
  Vec2 stand;
  Vec2 landing;
  Vec2 parked;
};

}  // namespace wrenfield::carriage_repair
