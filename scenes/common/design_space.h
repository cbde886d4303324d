#pragma once

#include <string>
#include <string_view>

#include "shell/design.h"

namespace wrenfield {

/// Where hints and spent things wait, out of sight.
inline constexpr Vec2 offStage{2000, 2000};

/// A file name with a number in place of the pattern's "%d".
inline std::string numbered(std::string_view pattern, int number) {
  return std::string(pattern).replace(pattern.find("%d"), 2, std::to_string(number));
}

}  // namespace wrenfield
