#pragma once

#include "scenes/party/deco_level.h"

namespace wrenfield::cake {

/// A row of buttons, each of which puts its ornament in place once. They can be used in any order.
class OrnamentButtons {
 public:
  /// A sprite that a button shows, and the number of the burst on it; 0 for none.
  struct Piece {
    Sprite* sprite;
    int burst = 0;
  };

  struct Row {
    /// With "%d" for the button's number, from 1.
    const char* pictures;
    Vec2 first;
    double pitch;
    double scale;
    Vec2 arrowSpot;
  };

  OrnamentButtons(DecoLevel& level, Node& view, const Row& row) : level(level), view(view), row(row) {}

  /// Adds the next button, below the screen, and hides its pieces.
  void add(std::vector<Piece> pieces);
  /// After a wait the buttons rise. `allUsed` is called at the tap on the last of them.
  void offer(double wait, Callback allUsed);
  void hide();

 private:
  struct Button {
    Sprite* sprite;
    std::vector<Piece> pieces;
  };

  void use(const Button& button);

  DecoLevel& level;
  Node& view;
  Row row;
  std::vector<Button> buttons;
  std::size_t doneCount = 0;
  Callback done;
};

}  // namespace wrenfield::cake
