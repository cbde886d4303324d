#pragma once

#include "scenes/common/hints.h"
#include "scenes/common/level.h"
#include "shell/hand_indication.h"

namespace wrenfield {

/// What the shopping and the cake level share: a lock on all taps, bursts that end in praise, hints, and
/// the cheer at the end.
class DecoLevel : public Level {
 public:
  HintHand hand;
  HintArrow arrow;

  /// While locked, no tool is picked and no awaited tap is taken. The coin panel still works.
  void lock() { touchLock = true; }
  void unlock() { touchLock = false; }
  void lockFor(double seconds);
  bool isLocked() const { return touchLock; }

  /// After a wait: a burst, its chime, and the next praise in turn, unless the last is under 1.6 s old.
  void deco_particle(const Burst& kind, Vec2 place, double wait);
  /// After a wait: sparkles in the middle of the screen, and the next praise of a run that is the same at every
  /// launch, which nothing holds back.
  void toolComplete(double wait);
  /// After a wait: the cheer and the Next button.
  void viewComplete(double wait);

  /// Hides the hand, and cancels a hint that waits.
  void hideHand();

  bool onTouchBegan(const Touch& touch) override { return touchLock || Level::onTouchBegan(touch); }

 protected:
  DecoLevel();

 private:
  void deco_appriciation();

  Hand_Indication* hintLayer;
  bool touchLock = false;
  Timer touchmanage{*this, [this] { unlock(); }};
  std::size_t praiseCount = 0;
  Timer praiseRest{*this, [] {}};
};

}  // namespace wrenfield
