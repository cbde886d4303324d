#pragma once

#include "scenes/nursery/toy_play/toy.h"

namespace wrenfield::toy_play {

/// Waits for a tap, and then bounces across the room.
class Balltoy : public Toy {
 public:
  explicit Balltoy(NurseryLevel& level);

 private:
  void start() override;
  void bounce();

  Sprite* ball;
};

}  // namespace wrenfield::toy_play
