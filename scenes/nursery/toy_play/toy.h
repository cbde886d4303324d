#pragma once

#include "scenes/nursery/nursery_level.h"

namespace wrenfield::toy_play {

/// One of the seven games that the baby asks for. It can be played any number of times, and puts its own
/// props away.
class Toy {
 public:
  virtual ~Toy() = default;

  /// Starts in the cleared room, and calls back when the game is over.
  void play(Callback whenOver) {
    over = std::move(whenOver);
    start();
  }

 protected:
  explicit Toy(NurseryLevel& level) : level(level) {}

  /// A clip that the toy has set looping is stopped then.
  void endAfter(double seconds) { level.after(seconds, over); }
  void giggleAfter(double seconds) { level.after(seconds, playClip("babyhappysound2.mp3")); }

  NurseryLevel& level;

 private:
  virtual void start() = 0;

  Callback over;
};

}  // namespace wrenfield::toy_play
