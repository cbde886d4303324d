#pragma once

#include "scenes/common/tool_back_level.h"
#include "scenes/common/work_clip.h"

namespace wrenfield::baby_bath {

inline constexpr Vec2 barPlace{733, 512};

/// Where something waits, right of the screen, before it comes in to `place`.
constexpr Vec2 parked(Vec2 place) { return {1200, place.y}; }
inline void park(Tool& tool) { tool.slideTo(parked(tool.pickupPoint)); }

void addBaby(Node& level, const std::string& file, Vec2 place);

/// The tray that brings the tools in from the right.
class Tray {
 public:
  explicit Tray(Node& level);

  void bring(Tool& tool, Vec2 place);
  void takeAway(Tool& tool);

 private:
  Sprite* tray;
};

/// Adds one of the 238 strokes of a massage or a stir to the bar; true at the last.
bool countStroke(ProgressBar& bar);

}  // namespace wrenfield::baby_bath
