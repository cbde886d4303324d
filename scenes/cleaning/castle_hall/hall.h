#pragma once

#include "scenes/common/tool_back_level.h"
#include "scenes/common/tray.h"

namespace wrenfield::castle_hall {

/// What stands in the room, from the back to the front. Tools and panels, at 0, are before it all.
namespace depth {
enum : int { walls = -11, options, grime, pot, lamp, chandelier, curtain, sofa, stains, carpet, table };
}

/// To the right of the screen.
inline constexpr double waitingX = 1200;
/// From the start of a step until its tools take touches, in seconds.
inline constexpr double arrival = 1.1;
/// From an early release until the next pick.
inline constexpr double restSeconds = 0.6;

/// The room with its sofa and table, and the tray and the progress bar that come in from the right.
class Hall {
 public:
  explicit Hall(ToolBackLevel& level);

  ToolBackLevel& level;
  Sprite* const background;
  Sprite* const sofa;
  ProgressBar bar;
  Tray tray;

  void bringBar() { bar.slideIn({733, 512}); }
  void takeBarAway() { bar.slideOut({waitingX, 512}); }

  TargetRing addRing();
  /// Never shown: a box of 100 by 100, times the scale, to hit or to be hit.
  Sprite* addZone(Vec2 place, double scale = 1);
};

/// A tool that the hall's tray brings and takes away.
class HallTool : public Tool {
 public:
  struct Kind {
    const char* onTray;
    const char* inHand;
    Vec2 place;
  };

  HallTool(Hall& hall, const Kind& kind);

  void comeIn() { tray.bring(*this, place); }
  void leave() { tray.takeAway(*this); }

 private:
  Tray& tray;
  Vec2 place;
};

}  // namespace wrenfield::castle_hall
