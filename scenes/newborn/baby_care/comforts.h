#pragma once

#include "scenes/newborn/baby_care/bedside.h"

namespace wrenfield::baby_care {

/// The teddy and the pacifier, which both stay with the baby.
class Comforts {
 public:
  explicit Comforts(Bedside& bed);

  Step givingTeddy();
  Step givingPacifier();

 private:
  void give(Tool& comfort, Vec2 place);
  void suck();
  void takeTrayAway();

  Bedside& bed;
  ToolBackLevel& level;
  Tool teddy;
  Sprite* arm;
  Tool pacifier;
  HeldClip sucking;
};

}  // namespace wrenfield::baby_care
