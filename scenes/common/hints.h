#pragma once

#include "scenes/common/design_space.h"

namespace wrenfield {

/// Where the centre of the hint hand goes.
struct HintPath {
  Vec2 from;
  Vec2 to;
};

/// The hand that shows a drag, over and over.
class HintHand {
 public:
  HintHand(Node& parent, const std::string& file, Look look);

  /// Starts the hint after a wait; until then the hint before goes on.
  void HandOneWay(HintPath path, double wait);
  /// Starts the hint at once, and cancels all that wait.
  void HandOneWayRun(HintPath path);
  /// Ends the hint, and cancels all that wait.
  void HandHide();

  Sprite& sprite() { return *hand; }

 private:
  Sprite* hand;
};

/// A marker that bounces where a tap is wanted.
class HintArrow {
 public:
  HintArrow(Node& parent, const std::string& file, int z);

  /// Takes the place of whatever the arrow showed before.
  void ArrowCome(Vec2 spot, double wait);
  void ArrowHide();

 private:
  Sprite* arrow;
};

/// A ring that spins on the place where a tool is wanted.
class TargetRing {
 public:
  explicit TargetRing(Node& parent, const std::string& file = "Back_circle_ring.png",
                      Look look = {.z = 20, .scale = 0.6});

  void RingIndicatorCome(Vec2 spot);
  void RingIndicatorHide();

 private:
  Sprite* ring;
};

}  // namespace wrenfield
