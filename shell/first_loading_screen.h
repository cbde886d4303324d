#pragma once

#include "shell/design.h"

namespace wrenfield {

/// The first screen: the title flips in, a picture fills with colour, and Play slides in.
class lodingscreen : public Scene {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<lodingscreen>(); }

  lodingscreen();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void progressbar_fill_start() { fill.every(0.1); }
  void progress_done();

  Bar* bar;
  Sprite* moreGames;
  Sprite* play;
  Timer fill{*this, [this] { progress_done(); }};
};

}  // namespace wrenfield
