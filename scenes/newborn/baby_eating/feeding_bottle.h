#pragma once

#include "scenes/newborn/baby_eating/high_chair.h"

namespace wrenfield::baby_eating {

/// The small bottle on the baby's tray, from which she drinks.
class FeedingBottle {
 public:
  FeedingBottle(ToolBackLevel& level, HighChair& chair);

  /// Shows the bottle; it cannot be picked until its step comes.
  void serve() { bottle.button->show(); }
  Step feeding();

 private:
  void drink();

  ToolBackLevel& level;
  HighChair& chair;
  Tool bottle;
  HeldClip sucking;
};

}  // namespace wrenfield::baby_eating
