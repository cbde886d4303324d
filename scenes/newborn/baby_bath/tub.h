#pragma once

#include "scenes/newborn/baby_bath/room.h"

namespace wrenfield::baby_bath {

/// The baby in her tub, and the tap that fills it.
class Tub {
 public:
  explicit Tub(ToolBackLevel& level);

  Step filling();

 private:
  void openTap();
  void closeTap();
  void turnHandle(double degrees);

  ToolBackLevel& level;
  Sprite* waterBehind;
  Sprite* waterInFront;
  Sprite* handle;
  Emitter* stream;
  HeldClip running;
};

}  // namespace wrenfield::baby_bath
