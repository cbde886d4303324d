#pragma once

#include <array>

#include "scenes/newborn/baby_care/medicine_table.h"
#include "scenes/newborn/carried_spoon.h"

namespace wrenfield::baby_care {

/// Two bottles of powder, and the spoon that carries a spoonful from each into the bowl.
class MedicineBottles {
 public:
  explicit MedicineBottles(MedicineTable& table);

  Step firstBottle();
  /// The pop-up closes after it; `mixed` is called while it still covers the tray.
  Step secondBottle(Callback mixed);

 private:
  struct Bottle {
    Bottle(ToolBackLevel& level, int number, const std::string& capFile);

    Sprite* back;
    Sprite* front;
    Cap cap;
  };

  void bring(Bottle& bottle);
  void scoop(Bottle& bottle);
  void pour(Bottle& bottle);
  void takeAway(Bottle& bottle);

  MedicineTable& table;
  ToolBackLevel& level;
  std::array<Bottle, 2> bottles;
  Tool emptySpoon;
  Tool fullSpoon;
  Sprite* spoon;
  Sprite* powder;
  Sprite* bottleTop;
  Emitter* dust;
  CarriedSpoon carried;
};

}  // namespace wrenfield::baby_care
