#pragma once

#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {

/// A plate of petals, which are tipped into the bath and float there for the rest of the level.
class Petals {
 public:
  explicit Petals(Bathroom& room);

  Step scattering();

 private:
  void bringPlate();
  void tip();

  Bathroom& room;
  OnTouchesLevel& level;
  Tool petalPlate;
  Parts platePetals;
  Parts fallingPetals;
  Parts floatingPetals;
};

}  // namespace wrenfield::princess_bath
