#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// The gas stove, whose knob is turned by a tap.
class Stove {
 public:
  explicit Stove(Kitchen& kitchen);

  Step lighting();
  /// Turning it off finishes the step.
  void askToTurnOff();
  void hide() { hideAll({stove, knobOff}); }

 private:
  void turn(bool on);
  void light();

  Kitchen& kitchen;
  ToolBackLevel& level;
  Sprite* stove;
  Sprite* flame;
  Sprite* knobOff;
  Sprite* knobOn;
  HeldClip gas;
};

}  // namespace wrenfield::baby_eating
