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

  bool onTouchBegan(const Touch& touch) override;
};

}  // namespace engine
