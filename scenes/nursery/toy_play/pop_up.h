#pragma once

#include "scenes/common/design_space.h"

namespace wrenfield::toy_play {

/// The board on which the shape sorter and the ring stacker are played, and the panel for their pieces.
class PopUp {
 public:
  /// Of the pop-up and of all that lies on it.
  static constexpr int z = 4;
  /// How a piece that lies on the pop-up waits for its game.
  static constexpr Look piece{.z = z, .hidden = true};

  /// When, from the end of a game, its pieces hide, the board and the panel shrink and the backdrop goes.
  struct Closing {
    double piecesWait;
    double boardWait;
    double backdropWait;
  };

  explicit PopUp(Node& level);

  void open();
  void close(const std::vector<Sprite*>& pieces, const Closing& closing);

 private:
  Sprite* backdrop;
  Sprite* board;
  Sprite* panel;
};

}  // namespace wrenfield::toy_play
