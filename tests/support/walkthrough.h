#pragma once

#include <map>

#include "tests/support/player.h"

namespace wrenfield {

/// How a level is played well. Each level's test file registers one, which gives the level the tests of
/// every_level_test.cpp.
struct Walkthrough {
  int level;
  std::string scene;
  /// From the level's first frame until its work is done, by touches alone.
  void (*play)(Player&);
  /// The clips that may rightly still loop when the level is over.
  std::vector<std::string> mayLoop = {};
};

inline std::map<int, Walkthrough>& walkthroughs() {
  static std::map<int, Walkthrough> registered;
  return registered;
}

inline bool registerWalkthrough(const Walkthrough& walkthrough) {
  return walkthroughs().emplace(walkthrough.level, walkthrough).second;
}

}  // namespace wrenfield
