#pragma once

#include "scenes/common/level.h"
#include "scenes/common/progress_bar.h"
#include "shell/hand_indication.h"

namespace wrenfield::carriage_repair {

/// Z-orders, above the carriage and its dirt at 0.
namespace depth {
enum : int { popUp = 1, guide, wet, tray, tool, newWheel, inHand, confetti, hint = 10 };
}

/// Where the tray and the tools wait, off the right edge.
inline constexpr double parkedX = 1500;

/// What all the tasks share: the tray, the hints, the progress bar and the praise.
class Workshop {
 public:
  explicit Workshop(Level& level);

  Level& level;

  /// Brings the tray in 0.5 s.
  void toolCome();
  /// Takes it away in 0.5 s.
  void toolGo(Callback gone = {});
  /// The tray's clip alone, for what comes and goes without it.
  static void playTrayClip();

  void hintDrag(Vec2 from, Vec2 to, double wait = 0.2);
  void hintFromTray(Vec2 to, double wait = 0.2);
  void hintTap(Vec2 spot);
  void hideHint() { carriageHand->HideHand(); }
  /// Answers a tap that was wanted: a click, and the hint ends.
  void acknowledgeTap();
  /// Adds a spinning ring, hidden.
  Sprite* addRing(Vec2 place);

  void progressbar_Come();
  /// Hides and empties the bar after 0.6 s.
  void progressbar_go();
  ProgressBar& bar() { return progressBar; }

  /// The hit probe, put at a tool's tip.
  const Node& probeAt(Vec2 tip);
  /// A burst, a chime and a word of praise, all by chance.
  void toolEndParticle(Vec2 place);

 private:
  Hand_Indication* carriageHand;
  ProgressBar progressBar;
  Sprite* tray;
  Sprite* hitProbe;
};

}  // namespace wrenfield::carriage_repair
