#pragma once

#include <deque>

#include "scenes/cleaning/castle_hall/hall.h"

namespace wrenfield::castle_hall {

/// The broken picture on the wall, whose nine tiles are put back, in order, in a close-up.
class WallPuzzle {
 public:
  explicit WallPuzzle(Hall& hall);

  Step mending();

 private:
  struct Piece {
    Piece(Level& level, Node& popUp, Sprite* inHand, int number);

    Tool tool;
    Sprite* shadow;
    Sprite* onWall;
  };

  void open();
  void layOutPanel();
  void offerPieces();
  void withdrawPieces();
  void pick(Piece& piece);
  void carry(Piece& piece);
  void letGo();
  void fit(Piece& piece);
  void close();
  void ToolComplete(Vec2 place);

  Hall& hall;
  ToolBackLevel& level;
  Sprite* wallSpot;
  Layer* popUp;
  Sprite* inHand;
  /// Loaded as the pop-up opens, and shown as it covers the hall.
  PictureRef mendedWall;
  std::deque<Piece> pieces;
  /// The index of the only piece that fits; those before it are on the wall.
  std::size_t currentPiece = 0;
};

}  // namespace wrenfield::castle_hall
