#pragma once

#include "shell/design.h"

namespace wrenfield {

/// The screen between two levels: a bar fills, and then level LEVELNO begins.
class loading_screen_complete : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<loading_screen_complete>(); }

  loading_screen_complete();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void addBar();
  void progressbar_fill_start() { fill.every(0.1); }
  void progress_done();
  static void Open_Level();

  Sprite* moreGames;
  Bar* bar;
  Label* percentage;
  Timer fill{*this, [this] { progress_done(); }};
};

}  // namespace wrenfield
