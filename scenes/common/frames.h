#pragma once

#include <string>
#include <vector>

#include "scenes/common/design_space.h"

namespace wrenfield {

/// The pictures of `pattern` numbered from `first` to `last`, in that order.
inline std::vector<std::string> numberedFrames(std::string_view pattern, int first, int last) {
  std::vector<std::string> files;
  for (int number = first; number <= last; ++number) files.push_back(numbered(pattern, number));
  return files;
}

/// Those pictures in turn, each shown for the same time.
inline Action frames(std::string_view pattern, int first, int last, double secondsPerPicture) {
  return animate(numberedFrames(pattern, first, last), secondsPerPicture);
}

}  // namespace wrenfield
