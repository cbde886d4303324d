#pragma once

#include "shell/design.h"

namespace wrenfield {

/// Asks whether to leave the level, above everything else. Opening it pauses the stage, which ends a held
/// touch, and the sound; both answers resume them.
class Exit_PopUp_Ad_View : public Layer {
 public:
  Exit_PopUp_Ad_View();

 private:
  void addButton(const std::string& file, Vec2 place, Callback pressed);
  void close();
  void Yes_touchEvent();
  void No_touchEvent();
};

}  // namespace wrenfield
