#pragma once

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The gel on her bump, and the scanner that is rubbed over it until the baby's picture shows.
class Scan {
 public:
  explicit Scan(Ward& ward);

  Step spreadingGel();
  Step scanning();

 private:
  void carryGel(Vec2 finger);
  void squeezeGel();
  void scan(Vec2 finger);

  Ward& ward;
  OnTouchesLevel& level;
  Sprite* gelSpot;
  Tool gel;
  Tool scanner;
  Sprite* xrayPanel;
  Sprite* xrayImage;
};

}  // namespace wrenfield::hospital
