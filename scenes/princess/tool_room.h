#pragma once

#include "scenes/princess/on_touches_level.h"

namespace wrenfield {

/// What the ward and the bathroom share: tools that wait off stage for their step, and hop where they are
/// delivered.
class ToolRoom {
 public:
  struct Plan {
    /// Where the tools wait for their step.
    Vec2 toolStore;
    /// Whether a tool's picture for the hand waits hidden as well as off stage.
    bool handsHidden;
    /// How high a delivered tool hops.
    double hopHeight;
  };

  ToolRoom(OnTouchesLevel& level, Plan plan) : level(level), plan(plan) {}

  OnTouchesLevel& level;

  /// A tool with one picture on the tray and another in the hand. The one on the tray takes the hand's z.
  Tool addTool(const std::string& button, const std::string& inHand, Look inHandLook = {}) const;
  /// Takes a delivered tool out of the hand and puts it in its place, where it hops for 0.5 s.
  void snap(Tool& tool, Vec2 place) const;

 private:
  Plan plan;
};

}  // namespace wrenfield
