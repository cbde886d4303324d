#pragma once

#include "engine/engine.h"

namespace wrenfield {

using namespace engine;

/// Every screen is written in this space, which the view stretches to the window.
inline constexpr Size designSize{768, 1024};
inline constexpr Vec2 screenCentre = designSize.centre();

/// Where things wait that are of no more use.
inline constexpr Vec2 farAway{10000, 10000};

/// Asks for a tap: swells or shrinks to `scale` and returns to `rest`, for ever.
inline Action pulse(double scale, double secondsEachWay = 0.5, double rest = 1) {
  return forever(scaleTo(secondsEachWay, scale), scaleTo(secondsEachWay, rest));
}

}  // namespace wrenfield
