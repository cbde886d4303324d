#pragma once

#include "scenes/common/tool.h"

namespace wrenfield::toy_play {

/// Whether a piece under the finger is near enough to land on the target.
constexpr bool reaches(Vec2 finger, const Rect& target) {
  return Rect::around(finger, {108, 108}).intersects(target);
}

/// Takes a piece out of the player's hand and has it hop on `spot`, for 0.5 s.
inline void land(Tool& piece, Vec2 spot, double hopHeight) {
  piece.withdraw();
  sound().play("bubble_pop.mp3");
  sound().play("jump_once.mp3");
  piece.inHand->setPosition(spot);
  piece.inHand->run(jumpBy(0.5, {}, hopHeight));
}

}  // namespace wrenfield::toy_play
