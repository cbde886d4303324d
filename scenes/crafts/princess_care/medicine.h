#pragma once

#include "scenes/crafts/princess_care/bites.h"

namespace wrenfield::princess_care {

/// Three pills on a plate.
class Medicine {
 public:
  explicit Medicine(DiningRoom& room);

  void bring();

 private:
  DiningRoom& room;
  Sprite* carePlate;
  Bites medicines;
};

}  // namespace wrenfield::princess_care
