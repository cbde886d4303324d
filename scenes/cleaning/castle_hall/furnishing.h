#pragma once

#include <array>

#include "scenes/cleaning/castle_hall/hall.h"

namespace wrenfield::castle_hall {

/// One thing to choose for the room, such as its lamp: two options, of which the chosen one flies to its place.
class Furnishing {
 public:
  struct Kind {
    /// Both with "%d" for the option's number.
    const char* optionPictures;
    const char* roomPictures;
    Vec2 place;
    int z;
    int flyingZ;
    /// Where the second choice stands, from where it lands.
    Vec2 secondShift = {};
  };

  Furnishing(ToolBackLevel& level, const Kind& kind);

  void showOptions();
  void hideOptions();
  /// Chooses the option under the finger, if there is one and no choice is on its way. The trail flies along.
  void touch(Vec2 finger, Node& trail);
  bool isChosen() const { return chosen; }

 private:
  void choose(int number, Node& trail);

  ToolBackLevel& level;
  Kind kind;
  std::array<Sprite*, 2> options;
  Sprite* flying;
  Sprite* inRoom;
  /// The other choice's picture, decoded ahead so that a pick never waits for it.
  PictureRef secondInRoom;
  bool chosen = false;
  bool busy = false;
};

}  // namespace wrenfield::castle_hall
