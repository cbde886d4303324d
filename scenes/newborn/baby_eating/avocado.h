#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// The avocado: one stroke of the knife opens it, and a second takes the seed out.
class Avocado {
 public:
  explicit Avocado(ToolBackLevel& level);

  Step cutting();

 private:
  void bring();
  void cutOpen();
  void removeSeed();
  void takeAway();

  ToolBackLevel& level;
  Sprite* lowerHalf;
  Sprite* openHalf;
  Tool knife;
  Sprite* seed;
  Sprite* upperHalf;
};

}  // namespace wrenfield::baby_eating
