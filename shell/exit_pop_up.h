#pragma once

#include "shell/design.h"

namespace wrenfield {

/// Asks whether to leave the level, above everything else. Opening it pauses the stage, which ends a held
/// touch, and the sound. No puts the level back as it was, music paused or not; Yes resumes everything
/// for the level map.
class Exit_PopUp_Ad_View : public Layer {
 public:
  Exit_PopUp_Ad_View();

 private:
  void addButton(const std::string& file, Vec2 place, Callback pressed);
  void close();
  void Yes_touchEvent();
  void No_touchEvent();

  bool musicWasPaused;
};

}  // namespace wrenfield
