#pragma once

#include "scenes/newborn/baby_care/bedside.h"
#include "scenes/newborn/spoon_feeding.h"

namespace wrenfield::baby_care {

/// The small bowl on the tray: first the way into the medicine pop-up, and then two spoonfuls of syrup.
class Syrup {
 public:
  explicit Syrup(Bedside& bed);

  Step fetchingBowl(Layer& medicinePopUp);
  /// Shows the finished medicine in the bowl, with its spoon.
  void serve();
  Step feeding();

 private:
  void moveBowl(Vec2 place);
  void takeAway();

  Bedside& bed;
  ToolBackLevel& level;
  Sprite* bowlBack;
  Sprite* honey;
  SpoonFeeding spoon;
  Sprite* bowlFront;
};

}  // namespace wrenfield::baby_care
