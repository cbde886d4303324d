#pragma once

#include "scenes/newborn/baby_eating/jug.h"
#include "scenes/newborn/cap.h"

namespace wrenfield::baby_eating {

/// The big bottle in the kitchen: opened, filled, closed and shaken.
class MilkBottle {
 public:
  explicit MilkBottle(Kitchen& kitchen);

  const Node* neckTarget() const { return neck; }
  Vec2 milkPlace() const { return milk->position(); }
  /// Powder falls into the bottle for so long.
  void sprinkleFor(double seconds) { dust->run(sequence(show(), delay(seconds), hide())); }

  Step opening();
  Step filling();
  Step closing();
  /// `served` is called as the kitchen closes.
  Step shaking(Callback served);

 private:
  void shake();

  Kitchen& kitchen;
  ToolBackLevel& level;
  Sprite* back;
  Bar* milk;
  Jug jug;
  Emitter* dust;
  Sprite* front;
  Cap cap;
  Sprite* fullBottle;
  Sprite* neck;
};

}  // namespace wrenfield::baby_eating
