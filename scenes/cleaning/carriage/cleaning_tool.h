#pragma once

#include "scenes/cleaning/carriage/workshop_tool.h"
#include "scenes/common/held_clip.h"
#include "scenes/common/work_clip.h"

namespace wrenfield::carriage_repair {

struct CleaningToolKind {
  WorkshopToolKind tool;
  /// What each move over a dirty part adds to the bar. It passes 98 % on the move that ends the last part.
  double percentPerStroke;
  bool topsUpBar = true;
  /// Loops while the tool is in the hand.
  const char* loopClip = nullptr;
  /// The pattern of two frames that alternate in the hand.
  const char* frames = nullptr;
  /// Particles that follow the nozzle.
  const char* jet = nullptr;
  Vec2 nozzleFromFinger = {};
};

/// At or below this opacity dirt counts as gone.
inline constexpr int lastTrace = 5;

/// A tool that is rubbed about until the progress bar is full.
class CleaningTool : public WorkshopTool {
 public:
  CleaningTool(Workshop& shop, const CleaningToolKind& kind);

  /// Comes with a hint towards `target`; `done` is called once the work is finished and the tray has gone.
  void start(Vec2 target, std::function<void(Vec2 finger)> work, Callback done, Callback landed = {});
  /// Counts one move over a dirty part. Returns true if that finished the work.
  bool countStroke();
  /// At most twice a second; it is never cut short.
  void playRubClip() { rubClip.keepPlaying(); }

 private:
  void switchOn();
  void switchOff();

  CleaningToolKind kind;
  Emitter* jet;
  HeldClip loop;
  WorkClip rubClip;
  ActionId pumping = 0;
  Callback done;
};

}  // namespace wrenfield::carriage_repair
