#pragma once

#include "scenes/common/held_clip.h"

namespace wrenfield::baby_eating {

/// The clock that covers the scene while the apple boils.
class StoveClock {
 public:
  explicit StoveClock(Node& level);

  /// Shows for 6.4 s: it ticks for five of them, and then rings.
  void clockAction();

 private:
  Layer* layer;
  Sprite* pendulum;
  Sprite* bells[2];
  Sprite* face;
  Sprite* shortHand;
  Sprite* longHand;
  HeldClip ticking;
};

}  // namespace wrenfield::baby_eating
