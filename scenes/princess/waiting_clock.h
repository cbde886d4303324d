#pragma once

#include <array>

#include "scenes/common/held_clip.h"

namespace wrenfield {

/// The clock that pops up over the whole screen while something takes its time.
class WaitingClock {
 public:
  WaitingClock(Node& level, int z);

  /// Opens, ticks, and is gone again after 5.5 s. It is meant to run once.
  void updates();

 private:
  void swingBells();

  Sprite* clockBack;
  Sprite* clockMinuteHand;
  Sprite* clockHourHand;
  std::array<Sprite*, 3> clockBells;
  HeldClip ticking;
};

}  // namespace wrenfield
