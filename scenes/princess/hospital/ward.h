#pragma once

#include "scenes/common/frames.h"
#include "scenes/princess/tool_room.h"
#include "scenes/princess/tool_tray.h"

namespace wrenfield::hospital {

/// Where most tools lie on the tray, and where they wait for their step.
inline constexpr Vec2 onTheTray{164, 100};
inline constexpr Vec2 toolStore = parked(onTheTray, leftWing);

// Where the large bursts go.
inline constexpr Vec2 herCheek{359, 647};
inline constexpr Vec2 herShoulder{362, 492};
inline constexpr Vec2 herWaist{437, 331};

/// The mother in her bed, the tray that comes in from the left, and the ring that marks a tool's target.
class Ward : public ToolRoom {
 public:
  explicit Ward(OnTouchesLevel& level);

  Skeleton* const motherSkeleton;
  ToolTray toolTray;
  /// It is a target from the moment it is placed, also before it shows.
  Sprite* const targetRing;

  /// A step that brings the tool on the tray. Its hint shows after a second, and never again after a pick.
  Step carrying(Tool& tool, HintPath hint, OnTouchesLevel::Handling handling);

  /// Places the ring; it shows after a second.
  void showRing(Vec2 place);
  void hideRing();
  /// After a wait, ends every clip, and celebrates.
  void endListening(Vec2 burstPlace, double wait);
};

/// A monitor's four pictures, there and back, in 2.1 s.
Action heartbeat(std::string_view pattern);

}  // namespace wrenfield::hospital
