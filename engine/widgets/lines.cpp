/*
 * Fills each stroke as one convex outline made of two half circles, whose ends the straight sides
 * join.
 */
#include "engine/widgets/lines.h"

#include <array>

#include "engine/render/canvas.h"

namespace engine {

void Lines::draw(Canvas& canvas, const Transform& toCanvas) const {
  constexpr int cornersPerEnd = 7;
  for (const Segment& segment : segments) {
    const Vec2 along = segment.to - segment.from;
    // For a stroke to the right this is -90 degrees, and the corners follow in steps of 30: around
    // `to` from below to above, then around `from` from above to below.
    const double rightSide = std::atan2(along.y, along.x) - radians(90);
    std::array<Vec2, 2 * cornersPerEnd> outline;
    for (int corner = 0; corner < cornersPerEnd; ++corner) {
      const double angle = rightSide + radians(180) * corner / (cornersPerEnd - 1);
      const Vec2 rim = Vec2{std::cos(angle), std::sin(angle)} * segment.radius;
      outline[corner] = segment.to + rim;
      outline[cornersPerEnd + corner] = segment.from - rim;
    }
    canvas.fillConvex(outline, toCanvas, segment.colour);
  }
}

}  // namespace engine
