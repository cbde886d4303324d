#pragma once

#include "scenes/common/design_space.h"

namespace wrenfield::toy_play {

/// The board on which the shape sorter and the ring stacker are played, and the panel for their pieces.
class PopUp {
 public:
  /// Of the pop-up and of all that lies on it.
  static constexpr int z = 4;

  explicit PopUp(Node& level);

  void open();
  /// The board and the panel shrink after one wait, and the backdrop goes after the other.
  void close(double boardWait, double backdropWait);

 private:
  Sprite* backdrop;
  Sprite* board;
  Sprite* panel;
};

}  // namespace wrenfield::toy_play
