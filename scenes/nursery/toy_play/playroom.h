#pragma once

#include <array>

#include "scenes/common/design_space.h"

namespace wrenfield::toy_play {

inline constexpr int toyCount = 7;

/// The room, with the baby, her thought and the toys on the floor. Toys are counted from 0.
class Playroom {
 public:
  /// How long after the start of a flash the room changes under it.
  static constexpr double changeSeconds = 0.6;

  explicit Playroom(Node& level);

  const Node& toy(int index) const { return *toys[index]; }
  /// Where the selection ring lands on that toy.
  static Vec2 ringSpot(int index);

  void playFreely() { baby->play(1, "eating_normal"); }
  void blowHorn() { baby->play(1, "blowing"); }

  void thinkOf(int index);
  /// Under a flash, the toys and the thought go and the baby comes to the middle.
  void clear();
  /// Under a flash, the baby and the toys return to their places.
  void restore();

 private:
  void rearrange(Vec2 babyPlace, double babyScale, bool withToys);

  Sprite* whiteScreen;
  Skeleton* baby;
  Sprite* bubble;
  Sprite* thought;
  std::array<Sprite*, toyCount> toys;
};

}  // namespace wrenfield::toy_play
