#pragma once

#include "scenes/crafts/princess_care/dining_room.h"

namespace wrenfield::princess_care {

/// A glass of water, which she drinks up.
class Water {
 public:
  explicit Water(DiningRoom& room);

  void bring();

 private:
  void drink();
  void takeAway();

  DiningRoom& room;
  ToolInLevel& level;
  Tool waterGlass;
  Sprite* waterOnTable;
  Sprite* waterInHand;
};

}  // namespace wrenfield::princess_care
