#pragma once

#include "scenes/newborn/baby_eating/fruit_halves.h"
#include "scenes/newborn/baby_eating/jug.h"
#include "scenes/newborn/baby_eating/masher.h"

namespace wrenfield::baby_eating {

/// The glass bowl in which banana and avocado are mashed with milk.
class MixingBowl {
 public:
  explicit MixingBowl(Kitchen& kitchen);

  void show() { showAll({back, front}); }

  Step addingBanana();
  Step addingAvocado() { return halves.adding(target, front, banana.button); }
  Step mashing();
  /// Ends with the kitchen closed.
  Step addingMilk();

 private:
  void putBananaIn();
  void clearAway();

  Kitchen& kitchen;
  ToolBackLevel& level;
  Sprite* target;
  Sprite* back;
  FruitHalves halves;
  Tool banana;
  Sprite* mash;
  Sprite* milk;
  Sprite* front;
  Masher masher;
  Jug jug;
};

}  // namespace wrenfield::baby_eating
