#pragma once

#include <array>

#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {

/// Her crown, armlet and necklace, which go on the tray in any order.
class Accessories {
 public:
  explicit Accessories(Bathroom& room);

  Step takingOff();

 private:
  struct Accessory {
    Accessory(Level& level, int number, Vec2 wornAt, Vec2 spotOnTray);

    Tool tool;
    Vec2 spotOnTray;
    bool onTray = false;
  };

  void offerThoseWorn();
  void layDown(Accessory& accessory);
  void takeAway();

  Bathroom& room;
  OnTouchesLevel& level;
  std::array<Accessory, 3> accessories;
};

}  // namespace wrenfield::princess_bath
