/*
 * Adds an animated baby to a level and tallies strokes on a progress bar.
 */
#include "scenes/newborn/baby_bath/room.h"

namespace wrenfield::baby_bath {

void addBaby(Node& level, const std::string& file, Vec2 place) {
  auto* baby = level.add<Skeleton>(file, place);
  baby->setTimeScale(0.4);
  baby->play(1, "normal");
}

bool countStroke(ProgressBar& bar) {
  // From empty, 237 strokes give 96.696 and the 238th gives 97.104, which passes 97.
  bar.add(0.408);
  if (bar.percentage() >= 97) bar.fill();
  return bar.isFull();
}

}  // namespace wrenfield::baby_bath
