#pragma once

#include <array>

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The blood-pressure device: each of three presses on its pump counts one reading up, a step a frame.
class BloodPressure {
 public:
  explicit BloodPressure(Ward& ward);

  Step measuring();

 private:
  void askForPress();
  void pump();
  void Bpupdates();
  void endReading();
  void leave();

  Ward& ward;
  OnTouchesLevel& level;
  Sprite* bpDevice;
  Sprite* pressZone;
  std::array<Label*, 3> bpLabels;
  std::size_t reading = 0;
  int count = 0;
  Timer counting{level, [this] { Bpupdates(); }};
};

}  // namespace wrenfield::hospital
