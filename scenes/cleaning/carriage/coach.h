#pragma once

#include <vector>

#include "scenes/common/design_space.h"

namespace wrenfield::carriage_repair {

inline constexpr Vec2 leftWindow{226, 583};
inline constexpr Vec2 rightWindow{526, 583};

/// The carriage in its courtyard: the parts that the tasks tap, mend and replace.
struct Coach {
  explicit Coach(Node& level);

  Sprite* backWheels;
  Sprite* body;
  Sprite* leftWheel;
  Sprite* rightWheel;
  Sprite* crackedStair;
  Sprite* leftCurtain;
  /// All that a chosen door and its windows take the place of.
  std::vector<Sprite*> doorAndWindows;
};

}  // namespace wrenfield::carriage_repair
