#pragma once

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The thermometer, which beeps in her mouth.
class Thermometer {
 public:
  explicit Thermometer(Ward& ward);

  Step measuring();

 private:
  void putInMouth();

  Ward& ward;
  OnTouchesLevel& level;
  Tool thermometer;
};

}  // namespace wrenfield::hospital
