#pragma once

#include "scenes/crafts/princess_care/platter.h"

namespace wrenfield::princess_care {

/// The third meal: three cuts make four quarters, which jump onto a plate and are fed to her.
class Apple {
 public:
  explicit Apple(DiningRoom& room);

  void bring();

 private:
  void offerKnife();
  void layKnifeOnApple();
  void awaitCut(void (Apple::*cut)());
  void halve();
  void quarterLeftHalf();
  void quarterRightHalf();
  void quarter(Sprite& half, int firstQuarter);
  void offerPlate();
  void offerQuarters();

  DiningRoom& room;
  ToolInLevel& level;
  Platter platter;
  Bites plateQuarters;
  Sprite* choppingBoard;
  Sprite* apple;
  Sprite* rightHalf;
  Sprite* leftHalf;
  std::vector<Sprite*> appleQuarters;
  Tool knife;
};

}  // namespace wrenfield::princess_care
