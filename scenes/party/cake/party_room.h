#pragma once

#include "scenes/party/cake/ornament_buttons.h"

namespace wrenfield::cake {

/// The room that is decorated at the start, and that the cake comes back to at the end.
class PartyRoom {
 public:
  explicit PartyRoom(DecoLevel& level);

  /// `decorated` is called at the seventh decoration, as the gifts and the cradle set out.
  void open(Callback decorated);
  void leave();
  void showWithCake();

 private:
  Sprite* addSwinging(const char* file, Vec2 place, double anchorY, double degrees);
  void addCurtains();
  void addCradle();
  void bringGiftsAndCradle();

  Layer* layer;
  OrnamentButtons buttons;
  std::vector<Node*> cradle;
  Sprite* leftGifts;
  Sprite* rightGifts;
  Sprite* table;
  Layer* cake;
};

}  // namespace wrenfield::cake
