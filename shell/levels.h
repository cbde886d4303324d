#pragma once

#include "shell/design.h"

namespace wrenfield {

inline constexpr int levelCount = 15;

/// Builds the scene of a level; null for a number that has none. The table is in scenes/level_table.cpp.
std::unique_ptr<Scene> createLevel(int number);

}  // namespace wrenfield
