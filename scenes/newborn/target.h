#pragma once

#include "scenes/common/design_space.h"

namespace wrenfield {

/// A drop target or a hit probe, never shown: "Back_circle_ring.png" at `scale`, of which only the box counts.
inline Sprite* addTarget(Node& parent, Vec2 place, double scale = 1) {
  return parent.add<Sprite>("Back_circle_ring.png", place, {.scale = scale, .hidden = true});
}

}  // namespace wrenfield
