#pragma once

#include "shell/design.h"

namespace wrenfield {

/// A tutorial hand that slides from one point to another, or pulses where it asks for a tap. A new hint
/// runs beside one that was not hidden. A `count` of -1 repeats until the hand is hidden.
class Hand_Indication : public Layer {
 public:
  Hand_Indication();

  void OneWayMove(Vec2 from, Vec2 to, int rotation, double wait, double scale, int count);
  void TapEffect(Vec2 position, double wait, double scale, int count, int rotation);
  void HideHand();

 private:
  Sprite* hand;
};

}  // namespace wrenfield
