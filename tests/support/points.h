/*
 * Lets tests print points readably and match them to within one unit.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/geometry.h"

namespace engine {

inline void PrintTo(Vec2 point, std::ostream* out) { *out << '(' << point.x << ", " << point.y << ')'; }

MATCHER_P2(IsNear, x, y, "") { return (arg - Vec2{x, y}).length() < 1; }

}  // namespace engine
