#pragma once

#include "scenes/princess/hospital/ward.h"
#include "scenes/princess/waiting_clock.h"

namespace wrenfield::hospital {

/// The curtain closes, the clock runs, and the curtain opens on the mother holding her baby.
class Birth {
 public:
  explicit Birth(Ward& ward);

  Step waiting();
  /// Ends the level.
  Step welcoming();

 private:
  void drawCurtain();
  void openCurtain();

  Ward& ward;
  OnTouchesLevel& level;
  /// The mother, the baby, the hands that hold her, and the blanket.
  std::array<Sprite*, 4> family;
  Sprite* curtainBack;
  Sprite* curtain;
  WaitingClock clock;
};

}  // namespace wrenfield::hospital
