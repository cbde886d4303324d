#pragma once

#include "shell/design.h"

namespace wrenfield {

/// A short clip that plays again while the work goes on, each time its rest has run out. Earlier plays run on
/// to their end. A loop that one tool holds is a HeldClip.
class WorkClip {
 public:
  WorkClip(Node& owner, const char* clip, double restSeconds)
      : clip(clip), restSeconds(restSeconds), rest(owner, [] {}) {}

  /// Plays the clip unless it rests. True if it played.
  bool keepPlaying() {
    if (rest.pending()) return false;
    latest = sound().play(clip);
    rest.once(restSeconds);
    return true;
  }

  /// Stops the latest play, and ends the rest, so that the next stroke plays at once.
  void stop() {
    rest.cancel();
    sound().stop(latest);
  }

 private:
  const char* clip;
  double restSeconds;
  Timer rest;
  EffectId latest = 0;
};

}  // namespace wrenfield
