#pragma once

#include "scenes/common/held_clip.h"
#include "scenes/common/hints.h"
#include "scenes/common/level.h"
#include "scenes/common/praise.h"
#include "scenes/common/progress_bar.h"
#include "scenes/common/rubbing.h"
#include "scenes/common/step_chain.h"
#include "scenes/common/tool_hint.h"

namespace wrenfield {

/// What the newborn levels and the castle hall share: steps that come and go, a hint that gives way to the drag
/// and returns after an early release, bursts, praise and the cheer at the end.
class ToolBackLevel : public Level {
 public:
  /// A tool that is rubbed over one part, for 245 strokes, while the progress bar fills.
  struct Rub {
    HintPath hint;
    double hintWait = 1;
    ProgressBar& bar;
    Vec2 barPlace;
    const Node* part;
    std::function<Stroke()> stroke;
    /// Called when the bar is full, with the tool already flying back.
    Callback finished;
  };

  StepChain steps;
  HintHand hand;
  HintArrow arrow;

  /// Offers a tool, and shows its hint after a wait.
  void offer(Tool& tool, HintPath hint, double hintWait, ToolUse use);
  /// The same for a tool whose work is done, and which is withdrawn, as soon as it touches the target.
  void offerDrop(Tool& tool, HintPath hint, double hintWait, const Node* target, Callback dropped);
  void offerRub(Tool& tool, Rub rub);
  /// Puts the arrow at `spot` after a wait, and takes it away at the tap.
  void askForTap(const Node* target, Vec2 spot, double arrowWait, Callback tapped);
  HintArrow makeArrow() { return {*this, arrowPicture, hintZ}; }

  void GenralParticleLarge(Vec2 place) { burst(bursts::large, place); }
  void GenralParticleSmall(Vec2 place) { burst(bursts::small, place); }
  void praiseAfter(double seconds) { AppreciationSound.once(seconds); }

 protected:
  ToolBackLevel(const char* arrowPicture, int hintZ);

 private:
  const char* arrowPicture;
  int hintZ;
  HeldClip rubClip;
  Timer AppreciationSound{*this, [] { randomSound(praise::usual); }};
};

/// Starts a mood afresh from the setup pose.
void switchMood(Skeleton& baby, const std::string& mood);

/// The scoop of a spoon; `filled` is called at its deepest.
Action dip(Callback filled);

}  // namespace wrenfield
