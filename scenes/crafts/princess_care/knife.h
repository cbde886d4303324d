#pragma once

// The moves of the knife, which cuts the apple and the salad.

#include "scenes/common/motions.h"

namespace wrenfield::princess_care {

inline constexpr Vec2 boardPlace{418.8, 223.5};
/// From its place to where it waits.
inline constexpr Vec2 knifeToWings{0, -2000};
/// Of the knife's hops and of all that it sends flying.
inline constexpr double jumpHeight = 200;

inline Action swell(double scale, double secondsEachWay) {
  return sequence(scaleTo(secondsEachWay, scale, Ease::BackOut), scaleTo(secondsEachWay, 1, Ease::BackIn));
}

inline Action knifeEntrance(Vec2 place) { return sequence(moveTo(0.4, place), swell(1.3, 0.3)); }
inline Action knifeExit(double swellScale) {
  return sequence(swell(swellScale, 0.2), moveBy(0.5, knifeToWings));
}
inline Action chop() { return sequence(playClip("cutfood_1.mp3"), swell(1.1, 0.2)); }

}  // namespace wrenfield::princess_care
