#pragma once

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The bottle on its stand, which a tap empties.
class DrinkBottle {
 public:
  explicit DrinkBottle(Ward& ward);

  Step emptying();

 private:
  void empty();

  OnTouchesLevel& level;
  Sprite* bottleDrink;
  Sprite* bottle;
  Sprite* pressZone;
};

}  // namespace wrenfield::hospital
