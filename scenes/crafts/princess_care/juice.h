#pragma once

#include "scenes/crafts/princess_care/juicer.h"

namespace wrenfield::princess_care {

/// The first meal: a glass is filled at the juicer, set on the tray and drunk.
class Juice {
 public:
  explicit Juice(DiningRoom& room);

  void bring();

 private:
  void bringGlass();
  void putUnderSpout();
  void offerFullGlass();
  void putOnTray();
  void offerDrink();
  void drink();
  void standGlassAt(Vec2 place);
  void hangJuice(double belowCentre);

  DiningRoom& room;
  ToolInLevel& level;
  Juicer juicer;
  Tool juiceGlass;
  Sprite* juice;
  /// The same glass, which turns into a smaller one on its way to her mouth.
  Tool juiceGlassUse;
  Sprite* juiceInHand;
  Sprite* hitProbe;
};

}  // namespace wrenfield::princess_care
