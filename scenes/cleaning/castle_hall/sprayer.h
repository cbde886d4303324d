#pragma once

#include <span>

#include "scenes/cleaning/castle_hall/hall.h"

namespace wrenfield::castle_hall {

/// A tool that, once brought to its target, sprays along a course by itself.
class Sprayer : public HallTool {
 public:
  /// `nozzle` is from the lower-left corner of the tool in hand.
  Sprayer(Hall& hall, const Kind& kind, Vec2 nozzle);

  /// Seen only during a run. Its children are placed from the nozzle.
  Emitter* const mist;

  /// Leaves the hand, jumps to the course's first point and takes a second to each of the others.
  /// There it calls `sprayed` and flies home. The praise comes after five seconds, whatever the course.
  void spray(std::span<const Vec2> course, Callback sprayed);

 private:
  ToolBackLevel& level;
  HeldClip hiss;
};

}  // namespace wrenfield::castle_hall
