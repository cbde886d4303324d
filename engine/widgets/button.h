#pragma once

#include "engine/scene/sprite.h"

namespace engine {

/// A picture that takes the touches that begin on it, while it is shown and not clipped away; also while
/// the stage is paused.
class Button : public Sprite {
 public:
  explicit Button(const std::string& file) : Sprite(file) { listen(Listening::Swallowing); }

  /// Called the moment that a touch begins.
  Callback onPressed;
  /// Where on the screen the latest touch began.
  Vec2 pressedAt() const { return pressedAt_; }

  bool onTouchBegan(const Touch& touch) override;

 private:
  Vec2 pressedAt_;
};

}  // namespace engine
