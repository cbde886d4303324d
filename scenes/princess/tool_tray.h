#pragma once

#include "scenes/common/step_chain.h"
#include "scenes/common/tool.h"

namespace wrenfield {

/// The side of the screen where things wait, come from and go to, as a direction.
using Wing = Vec2;
inline constexpr Wing leftWing{-1, 0};
inline constexpr Wing rightWing{1, 0};

constexpr Vec2 parked(Vec2 place, Wing wing) { return place + wing * 1000; }
/// Slides a little past the place and back, in a second.
Action comeIn(Vec2 place, Wing from);
/// Winds up and leaves, in a second.
Action goOut(Vec2 place, Wing to);

/// The tray on which most tools come and go.
class ToolTray {
 public:
  ToolTray(Node& level, Vec2 place, Wing wing);

  Sprite* const sprite;

  /// Each ends the tray's last journey.
  void bring();
  void takeAway();
  /// These move a tool alone, from the tray's side and back.
  void bring(Tool& tool, Vec2 toolPlace) const;
  void takeAway(Tool& tool) const;

  /// A step in which the tray brings a tool to `toolPlace`, and takes it away again.
  Step carrying(Tool& tool, Vec2 toolPlace, Callback offer);
  /// The same, but the tray leaves empty.
  Step delivering(Tool& tool, Vec2 toolPlace, Callback offer);

 private:
  Vec2 place;
  Wing wing;
};

}  // namespace wrenfield
