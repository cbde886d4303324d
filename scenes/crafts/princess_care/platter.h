#pragma once

#include "scenes/crafts/princess_care/bites.h"

namespace wrenfield::princess_care {

/// The plate in the corner that catches cut pieces, and is then carried to the princess with them on it.
class Platter {
 public:
  explicit Platter(ToolInLevel& level);

  Tool plate;

  /// Adds a hidden piece to `bites`; `onPlate` is from the plate's lower-left corner.
  void add(Bites& bites, const std::string& file, Vec2 onPlate);
  /// Offers the plate. Once it touches the target it stands at `place`, and `served` is called.
  void offer(const Node* target, Vec2 place, Callback served, ToolUse use = {});

 private:
  struct Piece {
    Tool* tool;
    Vec2 fromCentre;
  };

  void carryPieces();
  void flyPiecesBack();

  ToolInLevel& level;
  std::vector<Piece> pieces;
};

}  // namespace wrenfield::princess_care
