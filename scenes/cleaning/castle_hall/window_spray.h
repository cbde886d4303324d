#pragma once

#include <array>

#include "scenes/cleaning/castle_hall/sprayer.h"

namespace wrenfield::castle_hall {

/// The spray bottle, which is brought to each of the two windows, in either order.
class WindowSpray {
 public:
  explicit WindowSpray(Hall& hall);

  Step spraying();

 private:
  struct Window {
    Sprite* mark;
    TargetRing ring;
    std::span<const Vec2> course;
    bool sprayed = false;
  };

  void offerBottle();
  void ringWindows();
  void hideRings();
  void aim();
  void spray(Window& window);

  ToolBackLevel& level;
  Sprayer bottle;
  std::array<Window, 2> windows;
};

}  // namespace wrenfield::castle_hall
