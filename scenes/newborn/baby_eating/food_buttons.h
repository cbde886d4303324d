#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

enum class Meal { Apple, Milk, Avocado };

/// The three buttons at the left edge, each of which starts its meal when its turn has come.
class FoodButtons {
 public:
  explicit FoodButtons(ToolBackLevel& level);

  Step choosing(Meal meal, Kitchen& kitchen);
  void leave();

 private:
  void activate(Sprite* button, Kitchen& kitchen);

  ToolBackLevel& level;
  std::vector<Sprite*> buttons;
};

}  // namespace wrenfield::baby_eating
