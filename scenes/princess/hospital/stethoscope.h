#pragma once

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The stethoscope, and the monitor on the wall that shows what it hears.
class Stethoscope {
 public:
  explicit Stethoscope(Ward& ward);

  Step listening();

 private:
  void pullMonitorClose();
  void carry(Vec2 finger);
  void listen();
  void putMonitorBack();

  Ward& ward;
  OnTouchesLevel& level;
  Sprite* wallMonitor;
  Sprite* wallMonitorZoom;
  Sprite* wallMonitorWave;
  Tool stethoscope;
};

}  // namespace wrenfield::hospital
