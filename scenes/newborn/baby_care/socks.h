#pragma once

#include <array>

#include "scenes/newborn/baby_care/bedside.h"

namespace wrenfield::baby_care {

/// Two socks, each put on its own leg in a close-up.
class Socks {
 public:
  explicit Socks(Bedside& bed);

  Step puttingOn();

 private:
  struct Sock {
    Sock(Level& level, Node& popUp, int number);

    Tool tool;
    Sprite* onLeg;
    Sprite* leg;
    bool worn = false;
  };

  void bring();
  void zoomIn();
  void offerSocks();
  void putOn(Sock& sock);
  void takeTrayAway();

  Bedside& bed;
  ToolBackLevel& level;
  std::array<Sprite*, 2> onFeet;
  Layer* popUp;
  std::array<Sock, 2> socks;
};

}  // namespace wrenfield::baby_care
