#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// The banana, which four taps peel.
class Banana {
 public:
  explicit Banana(Kitchen& kitchen);

  /// `gone` is called under the flash that follows.
  Step peeling(Callback gone);

 private:
  void askForPeel(double arrowWait);
  void peel();

  Kitchen& kitchen;
  ToolBackLevel& level;
  Sprite* banana;
  int peels = 0;
};

}  // namespace wrenfield::baby_eating
