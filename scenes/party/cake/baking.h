#pragma once

#include <array>

#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {

/// The baking tray that the bowl is emptied into, and the oven.
class Baking {
 public:
  explicit Baking(Kitchen& kitchen);

  /// `pouring` is called as the bowl starts to tip.
  Step fillingTray(Callback pouring);
  void putInOven();
  /// The oven's button can be tapped five seconds from now.
  void askToSwitchOn(Callback switchedOn);
  /// The cake is done three seconds from now.
  void rise();
  void clearAway();

 private:
  std::array<Sprite*, 3> tray() const { return {trayBack, cake, trayFront}; }
  void followBowl();
  void followBowlHome();
  void pour();

  Kitchen& kitchen;
  DecoLevel& level;
  Tool bowl;
  Sprite* oven;
  Sprite* trayBack;
  Sprite* cake;
  Sprite* trayFront;
  Sprite* door;
  Sprite* ovenButton;
  Emitter* stream;
};

}  // namespace wrenfield::cake
