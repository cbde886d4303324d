#pragma once

#include "scenes/newborn/baby_eating/fruit_halves.h"
#include "scenes/newborn/baby_eating/jug.h"
#include "scenes/newborn/baby_eating/masher.h"
#include "scenes/newborn/baby_eating/stove.h"
#include "scenes/newborn/baby_eating/stove_clock.h"

namespace wrenfield::baby_eating {

/// The pan in which the apple is boiled, mashed and cooled.
class Pan {
 public:
  Pan(Kitchen& kitchen, Stove& stove);

  Step settingOnStove();
  Step addingApple() { return halves.adding(stoveTop, front, water); }
  Step addingWater();
  Step boiling();
  Step mashing();
  /// Ends with the kitchen closed.
  Step cooling();

 private:
  void setDown();
  void takeOffStove();
  void clearAway();

  Kitchen& kitchen;
  ToolBackLevel& level;
  Stove& stove;
  Sprite* stoveTop;
  Tool pan;
  Sprite* boiledApple;
  Sprite* mash;
  Sprite* water;
  Sprite* front;
  FruitHalves halves;
  Jug jug;
  StoveClock clock;
  Masher masher;
  Emitter* steam;
  Sprite* fan;
};

}  // namespace wrenfield::baby_eating
