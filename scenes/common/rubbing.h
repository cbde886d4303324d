#pragma once

// Rubbing is counted in moves of the finger, and a work part's opacity is its progress.

#include "shell/design.h"

namespace wrenfield {

enum class Stroke { Missed, Worked, Finished };

/// One move of `tool` over a part that fades by `step`. At `floor` or below the part is finished and
/// vanishes; a finished part is missed.
inline Stroke rubAway(Node& part, const Node& tool, int step = 1, int floor = 10) {
  if (part.opacity() <= floor || !tool.overlaps(part)) return Stroke::Missed;
  const int left = part.opacity() - step;
  part.setOpacity(left > floor ? left : 0);
  return left > floor ? Stroke::Worked : Stroke::Finished;
}

/// The same for a part that appears, and is finished and opaque at `ceiling` or above.
inline Stroke rubIn(Node& part, const Node& tool, int step = 1, int ceiling = 245) {
  if (part.opacity() >= ceiling || !tool.overlaps(part)) return Stroke::Missed;
  const int reached = part.opacity() + step;
  part.setOpacity(reached < ceiling ? reached : 255);
  return reached < ceiling ? Stroke::Worked : Stroke::Finished;
}

}  // namespace wrenfield
