#pragma once

// Actions that many levels use, beside the engine's own.

#include "scenes/common/design_space.h"

namespace wrenfield {

inline Action playClip(const char* clip) {
  return [clip] { sound().play(clip); };
}

/// The way that trays, tools and bars usually come and go.
inline Action slide(Vec2 place, double seconds = 1) { return moveTo(seconds, place, Ease::BackInOut); }

/// A white screen that hides a change of view; it is opaque from 0.5 s to 0.7 s.
inline Action flash() { return sequence(fadeIn(0.5), delay(0.2), fadeOut(0.5)); }

/// Something settling into its place, in 0.8 s.
inline Action wobble() {
  const auto lean = [](double height, double degrees) {
    return together(scaleTo(0.2, {1, height}), rotateTo(0.2, degrees));
  };
  return sequence(lean(1.1, -2), lean(1.2, 0), lean(1.1, 2), lean(1, 0));
}

}  // namespace wrenfield
