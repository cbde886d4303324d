#pragma once

#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {

/// What a liquid comes in, and how it is poured.
struct Vessel {
  const char* button;
  /// Three pictures, drawn tipped; the first has no stream.
  const char* frames;
  const char* clip;
  Vec2 tipFromFinger;
  Vec2 pouringPoint;
  /// When the puddle in the bowl starts to spread, and for how long.
  double puddleWait;
  double puddleSeconds;
  /// The puddle's picture a second after that, if it changes.
  const char* soakedIn = nullptr;
};

inline constexpr Vessel waterJug{.button = "jug_thumb_cake.png",
                                 .frames = "jug_ani_%d_cake.png",
                                 .clip = "water pouring sound.mp3",
                                 .tipFromFinger = {-56, 66},
                                 .pouringPoint = {638, 589},
                                 .puddleWait = 0.6,
                                 .puddleSeconds = 2.5};

inline constexpr Vessel milkBottle{.button = "milk_thumb_cake.png",
                                   .frames = "milk_ani_%d_cake.png",
                                   .clip = "pouring-milk.mp3",
                                   .tipFromFinger = {1, 70},
                                   .pouringPoint = {594, 598},
                                   .puddleWait = 1.1,
                                   .puddleSeconds = 1.5,
                                   .soakedIn = "bowl_milk_2_cake.png"};

/// The water or the milk.
class Liquid {
 public:
  Liquid(Kitchen& kitchen, const Vessel& vessel, Sprite* puddle);

  Step pouring();

 private:
  std::string frame(int number) const { return numbered(vessel.frames, number); }
  void pour();

  Kitchen& kitchen;
  Vessel vessel;
  Sprite* puddle;
  Tool tool;
};

}  // namespace wrenfield::cake
