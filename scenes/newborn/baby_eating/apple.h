#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// The apple, which one stroke of the knife cuts in two.
class Apple {
 public:
  explicit Apple(ToolBackLevel& level);

  Step cutting();

 private:
  void bring();
  void cut();
  void takeAway();

  ToolBackLevel& level;
  Sprite* whole;
  Sprite* left;
  Sprite* right;
  Tool knife;
};

}  // namespace wrenfield::baby_eating
