#pragma once

#include "scenes/crafts/princess_care/dining_room.h"

namespace wrenfield::princess_care {

/// The fourth meal, drunk through a straw.
class Milkshake {
 public:
  explicit Milkshake(DiningRoom& room);

  void bring();

 private:
  void drink();

  DiningRoom& room;
  ToolInLevel& level;
  Tool milkshake;
  Sprite* milkshakeTop;
};

}  // namespace wrenfield::princess_care
