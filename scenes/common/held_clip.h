#pragma once

#include "shell/design.h"

namespace wrenfield {

/// A clip that is kept hold of, to pause or stop it later. Starting another stops the one before, so that
/// no loop is ever lost.
class HeldClip {
 public:
  void play(const std::string& clip) { hold(sound().play(clip)); }
  void loop(const std::string& clip) { hold(sound().loop(clip)); }
  /// For a tool that has been picked and is not yet at work.
  void loopPaused(const std::string& clip) {
    loop(clip);
    pause();
  }

  void pause() { sound().pause(loopEffectId); }
  void resume() { sound().resume(loopEffectId); }
  void stop() { hold(0); }

 private:
  void hold(EffectId id) {
    sound().stop(loopEffectId);
    loopEffectId = id;
  }

  EffectId loopEffectId = 0;
};

}  // namespace wrenfield
