#pragma once

#include <array>

#include "scenes/cleaning/carriage/coach.h"
#include "scenes/cleaning/carriage/workshop.h"

namespace wrenfield::carriage_repair {

/// The three tabs that dress the mended carriage. The level ends when each has had a choice; they stay
/// usable after that.
class Choices {
 public:
  Choices(Workshop& shop, Coach& coach);

  void bringTabs();
  void touch(Vec2 finger);

 private:
  struct Tab {
    Sprite* button;
    std::array<Sprite*, 3> options;
    void (Choices::*wear)(int number);
    bool chosen = false;
  };

  void open(const Tab& tab);
  void choose(Tab& tab, int number);
  void wearCrown(int number);
  void wearWheels(int number);
  void wearDoor(int number);
  void reveal(Sprite* piece, const std::string& file);
  void ViewEndParticle();

  Workshop& shop;
  Coach& coach;
  Sprite* crown;
  Sprite* doorAndWindows;
  std::array<Tab, 3> tabs;
  bool ended = false;
  Timer ending{shop.level, [this] { ViewEndParticle(); }};
};

}  // namespace wrenfield::carriage_repair
