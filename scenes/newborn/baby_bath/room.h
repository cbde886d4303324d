#pragma once

#include "scenes/common/tool_back_level.h"
#include "scenes/common/tray.h"
#include "scenes/common/work_clip.h"
#include "scenes/newborn/target.h"

namespace wrenfield::baby_bath {

inline constexpr Vec2 barPlace{733, 512};
inline constexpr Vec2 trayPlace{616, 80};

/// Where things wait, right of the screen, before they come in.
inline constexpr double parkedX = 1200;
constexpr Vec2 parked(Vec2 place) { return {parkedX, place.y}; }
inline void park(Tool& tool) { tool.slideTo(parked(tool.pickupPoint)); }

void addBaby(Node& level, const std::string& file, Vec2 place);

/// Adds one of the 238 strokes of a massage or a stir to the bar; true at the last.
bool countStroke(ProgressBar& bar);

}  // namespace wrenfield::baby_bath
