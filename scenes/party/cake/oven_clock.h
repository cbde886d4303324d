#pragma once

#include "scenes/common/motions.h"

namespace wrenfield::cake {

/// The clock that covers the kitchen while the cake bakes.
class OvenClock {
 public:
  explicit OvenClock(Node& level);

  /// Shows it for 6.3 s, in which two hours pass and the bell rings.
  void clock_apply_action();

 private:
  Layer* layer;
  Sprite* hourHand;
  Sprite* minuteHand;
};

}  // namespace wrenfield::cake
