#pragma once

#include "scenes/common/hints.h"
#include "scenes/common/level.h"

namespace wrenfield::card {

/// From a place in a choice panel to where its contents wait while it is closed.
inline constexpr Vec2 parked{0, -500};
/// From a tool's place to where it waits.
inline constexpr Vec2 inTheWings{2000, 0};

/// The table that the card is made on, and what all the work on it shares.
class Desk {
 public:
  explicit Desk(Level& level);

  Level& level;
  HintHand hintHand;

  /// Keeps tabs and options from reacting. Every lock opens at its own time, even if a later one was set.
  void lock(double seconds);
  bool isLocked() const { return touchLock; }

  void showStrip();
  void parkStrip();
  /// Sends a tail of sparkles along with a chosen option.
  void trail(Vec2 from, Vec2 to);
  void particleTouch(Vec2 place);

  /// The clip that goes with everything that comes in.
  void announce();
  /// Slides a tool in from the wings, and then shows its hint.
  void toolIN(Tool& tool, Vec2 place, HintPath hint);

 private:
  Sprite* optionStrip = nullptr;
  Emitter* trailParticle = nullptr;
  bool touchLock = false;
};

}  // namespace wrenfield::card
