#pragma once

#include "scenes/common/tool.h"

namespace wrenfield {

/// The tray that brings the tools of a step and takes them away again, each way in 1 s. It waits beside the
/// screen, level with its place, and the tools that it carries wait beside it, each level with its own home.
class Tray {
 public:
  /// Adds "tray_Vosk.png" to `level`, waiting at x `waitingX`.
  Tray(Node& level, Vec2 place, double waitingX);

  Sprite* const sprite;

  /// The tray alone. Each move takes the place of any the tray was making.
  void comeIn();
  void leave();
  /// The tray comes in, and `tool` with it to `home`.
  void bring(Tool& tool, Vec2 home);
  /// The tray leaves, and `tool` goes from its home to wait beside it.
  void takeAway(Tool& tool);

  /// Where something at `place` waits beside the tray.
  Vec2 waiting(Vec2 place) const { return {waitingX, place.y}; }

 private:
  Vec2 place;
  double waitingX;
};

}  // namespace wrenfield
