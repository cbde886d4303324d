#pragma once

#include "scenes/common/tool_back_level.h"
#include "scenes/newborn/target.h"

namespace wrenfield::baby_eating {

/// The close-up in which the meals are made, and the white flash that hides each change of view.
class Kitchen {
 public:
  explicit Kitchen(ToolBackLevel& level);

  ToolBackLevel& level;

  void open();
  void close() { popUp->setScale(0); }
  void flashAfter(double wait) { white->after(wait, flash()); }
  /// Starts the flash after a wait, and makes the change while the screen is white.
  void changeUnderFlash(double wait, Callback change);

 private:
  Layer* popUp;
  Sprite* white;
};

/// Things wait as far left of the screen's edge as their place is right of it.
constexpr Vec2 parked(Vec2 place) { return {-place.x, place.y}; }

using Pieces = std::initializer_list<Node*>;

/// For pieces that are parked and at rest.
void comeIn(Pieces pieces);
void comeIn(Tool& tool);
/// For pieces that are in their place and at rest.
void goOut(Pieces pieces);
void goOut(Tool& tool);

void showAll(Pieces pieces);
void hideAll(Pieces pieces);

/// The knife, parked.
Sprite* addKnife(Node& level);
/// The frames 1 to 3 of an animation.
std::vector<std::string> threeFrames(const char* pattern);

}  // namespace wrenfield::baby_eating
