#pragma once

#include "engine/scene/node.h"

namespace engine {

/// A window on a wider strip that the finger slides left and right. Pulled past an end, the strip bounces
/// back. The list's position is its lower-left corner.
class ScrollList : public Node {
 public:
  ScrollList(Size window, double stripWidth);

  /// Add the list's items to this.
  Node& strip() { return *strip_; }
  void scrollToRightEnd(double seconds);

  bool clipsChildren() const override { return true; }
  bool onTouchBegan(const Touch& touch) override;
  void onTouchMoved(const Touch& touch) override;
  void onTouchEnded(const Touch& touch) override;

 private:
  double withinEnds(double x) const { return std::clamp(x, leftmost, 0.0); }

  Node* strip_;
  double leftmost;
};

}  // namespace engine
