#pragma once

#include "scenes/newborn/baby_care/comforts.h"
#include "scenes/newborn/baby_care/dress.h"
#include "scenes/newborn/baby_care/flies.h"
#include "scenes/newborn/baby_care/honey_jar.h"
#include "scenes/newborn/baby_care/medicine_bottles.h"
#include "scenes/newborn/baby_care/powder.h"
#include "scenes/newborn/baby_care/rashes.h"
#include "scenes/newborn/baby_care/runny_nose.h"
#include "scenes/newborn/baby_care/socks.h"
#include "scenes/newborn/baby_care/syrup.h"

namespace wrenfield::baby_care {

/// Level 14: the crying baby has her skin cared for, takes her medicine, and is dressed and comforted.
class Baby_Care_View : public ToolBackLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Baby_Care_View>(); }

  Baby_Care_View();

 private:
  // In drawing order.
  Bedside bed{*this};
  RunnyNose nose{bed};
  Rashes rashes{bed};
  Flies flies{bed};
  Powder powder{bed};
  Syrup syrup{bed};
  MedicineTable table{bed};
  HoneyJar honey{table};
  MedicineBottles bottles{table};
  Dress dress{bed, powder.bellyTarget()};
  Socks socks{bed};
  Comforts comforts{bed};
};

}  // namespace wrenfield::baby_care
