#pragma once

#include "scenes/common/tool.h"

namespace wrenfield::toy_play {

/// The hit picture, as the drop targets of the shapes and the probe that goes with the finger show it.
inline constexpr const char* hitPicture = "CloseNormal.png";

/// The hidden probe that goes with the finger: the hit picture at one and a half times its size.
class HitProbe {
 public:
  explicit HitProbe(Node& level)
      : probe(level.add<Sprite>(hitPicture, farAway, {.z = 10, .scale = 1.5, .hidden = true})) {}

  /// Whether a piece under the finger is near enough to land on the target.
  bool reaches(Vec2 finger, const Rect& target) {
    probe->setPosition(finger);
    return probe->box().intersects(target);
  }

 private:
  Sprite* probe;
};

/// Takes a piece out of the player's hand and has it hop on `spot`, for 0.5 s.
inline void land(Tool& piece, Vec2 spot, double hopHeight) {
  piece.withdraw();
  sound().play("bubble_pop.mp3");
  sound().play("jump_once.mp3");
  piece.inHand->setPosition(spot);
  piece.inHand->run(jumpBy(0.5, {}, hopHeight));
}

}  // namespace wrenfield::toy_play
