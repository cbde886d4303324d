#pragma once

#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {

/// The egg is taken from its cup, laid above the bowl, and cracked with a tap.
class Egg {
 public:
  explicit Egg(Kitchen& kitchen);

  Step cracking();

 private:
  void layAboveBowl();
  void crack();

  Kitchen& kitchen;
  DecoLevel& level;
  Sprite* cupBack;
  Tool egg;
  Sprite* cupFront;
};

}  // namespace wrenfield::cake
