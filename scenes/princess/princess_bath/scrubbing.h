#pragma once

#include "scenes/common/rubbing.h"
#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {

/// A tool that works on every part under it, move by move, until enough of them are finished.
struct Scrub {
  HintPath hint;
  const char* clip;
  std::span<Sprite* const> parts;
  int partsNeeded;
  double percentPerStroke;
  Vec2 burstPlace;
  /// Called at each move, before the strokes. Returns what does the work; without it, the tool itself does.
  std::function<const Node&(Vec2 finger)> aim = {};
  std::function<Stroke(Sprite& part, const Node& tip)> stroke;
  /// Ends the work with fewer parts than are needed.
  std::function<bool()> isEnough = {};
  Callback cleanUp = {};
};

/// Offers the tool, and finishes the step when its work is done.
void offerScrub(Bathroom& room, Tool& tool, Scrub scrub);

void setOpacity(std::span<Sprite* const> parts, int opacity);

}  // namespace wrenfield::princess_bath
