#pragma once

#include <array>

#include "shell/levels.h"

namespace wrenfield {

/// The map: a button for each level, on two pages. It ignores taps while a page arrives.
class levelScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<levelScreen>(); }

  levelScreen();

  bool onTouchBegan(const Touch& touch) override;

 private:
  struct Page {
    int firstLevel;
    int lastLevel;
    Sprite* arrow = nullptr;
  };

  Sprite* button(int level) const { return buttons[level - 1]; }
  void bringIn(Page& page);
  void turnPage();
  void open(int level);

  Sprite* moreGames;
  std::array<Sprite*, levelCount> buttons;
  Page firstPage{1, 8};
  Page secondPage{9, levelCount};
  Page* shown = &firstPage;
  bool touchLock = true;
};

}  // namespace wrenfield
