#pragma once

#include "scenes/crafts/princess_care/dining_room.h"

namespace wrenfield::princess_care {

/// The second meal: three spoonfuls, each dipped from the bowl and then carried to her mouth.
class Soup {
 public:
  explicit Soup(DiningRoom& room);

  void bring();

 private:
  std::vector<ToolInLevel::Thing> soupParts();
  void offerEmptySpoon();
  void dip();
  void offerFullSpoon();
  void feed();
  void takeAway();

  DiningRoom& room;
  ToolInLevel& level;
  Sprite* saucer;
  Sprite* bowlBack;
  Sprite* soup;
  Sprite* bowlFront;
  Sprite* spoonful;
  Tool spoon;
  int spoonCount = 0;
};

}  // namespace wrenfield::princess_care
