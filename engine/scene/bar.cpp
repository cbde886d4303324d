/*
 * Draws the share of a sprite given by a percentage, cutting the rest away around a point.
 */
#include "engine/scene/bar.h"

namespace engine {

void Bar::setGrowth(Vec2 midpoint, Vec2 changeRate) {
  source = Rect{{}, {1, 1}}.clamp(midpoint);
  rate = changeRate;
}

void Bar::draw(Canvas& canvas, const Transform& toCanvas) const {
  if (percentage_ == 0) return;
  const double missing = 1 - percentage_ / 100.0;
  // At 25 percent, a width of 200 with rate 1 loses 150; a midpoint of 0.5 starts the part at 75.
  const Size cut{size().width * rate.x * missing, size().height * rate.y * missing};
  drawPart(
      canvas, toCanvas,
      {{cut.width * source.x, cut.height * source.y}, {size().width - cut.width, size().height - cut.height}});
}

}  // namespace engine
