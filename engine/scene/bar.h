#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture of which only a growing part is shown. It starts empty and fills upward.
class Bar : public Sprite {
 public:
  using Sprite::Sprite;

  /// The part grows out from `midpoint` (shares of the size), along each axis whose `changeRate` is 1;
  /// along an axis whose rate is 0 it is always whole.
  void setGrowth(Vec2 midpoint, Vec2 changeRate);

  float percentage() const { return percentage_; }
  /// Clamped to 0..100.
  void setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.0F, 100.0F); }

  void draw(Canvas& canvas, const Transform& toCanvas) const override;

 private:
  Vec2 source{0, 0};
  Vec2 rate{0, 1};
  float percentage_ = 0;
};

}  // namespace engine
