/*
 * Keeps a list of strokes and draws them in the order of adding, so later ones cover earlier ones.
 */
#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Straight strokes with round ends.
class Lines : public Node {
 public:
  // The radius is half the stroke's width. Equal ends give a round dot.
  void addSegment(Vec2 from, Vec2 to, double radius, Colour colour = {}) {
    segments.push_back({from, to, radius, colour});
  }
  void clear() { segments.clear(); }
  std::size_t segmentCount() const { return segments.size(); }

  void draw(Canvas& canvas, const Transform& toCanvas) const override;

 private:
  struct Segment {
    Vec2 from;
    Vec2 to;
    double radius;
    Colour colour;
  };

  std::vector<Segment> segments;
};

}  // namespace engine
