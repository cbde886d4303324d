#pragma once

#include "scenes/newborn/baby_eating/milk_bottle.h"
#include "scenes/newborn/carried_spoon.h"

namespace wrenfield::baby_eating {

/// The box of milk powder: its lid comes off, a spoonful goes into the bottle, and the lid goes back on.
class PowderBox {
 public:
  PowderBox(ToolBackLevel& level, MilkBottle& bottle);

  Step spooning();

 private:
  void bring();
  void scoop();
  void pour();
  void takeAway();

  ToolBackLevel& level;
  MilkBottle& bottle;
  Sprite* back;
  Sprite* front;
  Cap lid;
  Tool emptySpoon;
  Tool fullSpoon;
  Sprite* spoon;
  Sprite* heap;
  Sprite* opening;
  CarriedSpoon carried;
};

}  // namespace wrenfield::baby_eating
