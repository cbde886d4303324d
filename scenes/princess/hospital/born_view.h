/*
 * Holds the hospital level together: the ward and, for each part of the visit, one object that
 * keeps its own sprites and state. The parts are members, so they live as long as the level whose
 * steps call back into them.
 */
#pragma once

#include "scenes/princess/hospital/birth.h"
#include "scenes/princess/hospital/blood_pressure.h"
#include "scenes/princess/hospital/drink_bottle.h"
#include "scenes/princess/hospital/heart_monitor.h"
#include "scenes/princess/hospital/injection.h"
#include "scenes/princess/hospital/mask_and_towel.h"
#include "scenes/princess/hospital/medicines.h"
#include "scenes/princess/hospital/scan.h"
#include "scenes/princess/hospital/stethoscope.h"
#include "scenes/princess/hospital/thermometer.h"

namespace wrenfield::hospital {

/// Level 7: the princess is looked after in hospital, and her baby is born.
class BornView : public OnTouchesLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<BornView>(); }

  BornView();

 private:
  // In drawing order.
  Ward ward{*this};
  // Every part from here on is built from the ward, which must therefore stay declared above them.
  Thermometer thermometer{ward};
  HeartMonitor heartMonitor{ward};
  Stethoscope stethoscope{ward};
  BloodPressure bloodPressure{ward};
  MaskAndTowel maskAndTowel{ward};
  Injection injection{ward};
  Scan scan{ward};
  DrinkBottle drinkBottle{ward};
  Medicines medicines{ward};
  // Built last, so that its curtain is drawn over earlier sprites of the same z.
  Birth birth{ward};
};

}  // namespace wrenfield::hospital
