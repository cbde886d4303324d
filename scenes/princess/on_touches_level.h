#pragma once

#include "scenes/common/held_clip.h"
#include "scenes/common/hints.h"
#include "scenes/common/level.h"
#include "scenes/common/step_chain.h"

namespace wrenfield {

/// What the hospital and the princess's bath share: steps that come and go with a whoosh, a hint that ends
/// at the pick, a hit probe for the tool's tip, bursts, praise and the applause at the end.
class OnTouchesLevel : public Level {
 public:
  /// How a tool behaves while it is offered. Any of it may be left out.
  struct Handling {
    /// Shown when the tool is offered, and again after each early release. For other rules, see showHint.
    std::optional<HintPath> hint = {};
    /// Loops in `workClip` from the pick, paused until the tool's work resumes it; a release stops it.
    const char* clip = nullptr;
    /// How the tool flies back after an early release, and where to, if not home.
    Ease returnEase = Ease::BackInOut;
    std::optional<Vec2> returnPlace = {};

    Callback picked = {};
    std::function<void(Vec2 finger)> dragged = {};
    Callback released = {};
    /// Called when the flight after an early release ends.
    Callback landed = {};
  };

  /// The first step comes 0.2 s after the level opens, and the applause follows the last.
  StepChain steps;
  HintHand hand;
  HeldClip workClip;

  void offer(Tool& tool, Handling handling);
  void showHint(HintPath path, double wait = 0.6) { hand.HandOneWay(path, wait); }
  /// Puts the hit probe, which is never seen, on a tool's tip.
  Sprite& probeAt(Vec2 tip, double scale = 1);

  void GenralParticleLarge(Vec2 place) { burst(bursts::hearts, place); }
  /// A large burst and a word of praise, after a wait.
  void celebrate(Vec2 place, double wait);
  void applaud();

 protected:
  explicit OnTouchesLevel(Vec2 nextButtonPlace);

 private:
  Vec2 nextButtonPlace;
  Sprite* hitProbe;
};

/// One clip of praise.
void randomSound();

/// The square that a tool must touch to be delivered; it extends up and to the right from its corner.
constexpr Rect dropSquare(Vec2 corner) { return {corner, {100, 100}}; }

/// Tool::flyBack, by a way of its own; the tool's home stays where it is.
void flyBackTo(Tool& tool, Vec2 place, Ease ease, double wait = 0, Callback landed = {});

}  // namespace wrenfield
