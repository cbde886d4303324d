#pragma once

#include "scenes/common/design_space.h"

namespace wrenfield {

/// The upright bar that shows how far a rubbing task has come.
class ProgressBar {
 public:
  ProgressBar(Node& parent, Vec2 place, const Look& look = {});

  /// Each slide ends the one before, so that they never add up.
  void slideIn(Vec2 place, double seconds = 0.5);
  /// Empties the bar once it is there.
  void slideOut(Vec2 place, double seconds = 1);

  void add(double percent) { bar->setPercentage(static_cast<float>(bar->percentage() + percent)); }
  void fill() { bar->setPercentage(100); }
  void empty() { bar->setPercentage(0); }
  float percentage() const { return bar->percentage(); }
  bool isFull() const { return percentage() == 100; }

  /// The bar is its child.
  Sprite& frame() { return *frame_; }

 private:
  Sprite* frame_;
  Bar* bar;
  bool leaving = false;
};

}  // namespace wrenfield
