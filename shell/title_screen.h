#pragma once

#include "shell/design.h"

namespace wrenfield {

/// The title screen. Play, which leads to the map, is locked until it has spun in.
class mainScreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<mainScreen>(); }

  mainScreen();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addTitle();
  void addPlay();
  void addCast();

  Sprite* play;
  Sprite* moreGames;
  bool playLocked = true;
};

}  // namespace wrenfield
