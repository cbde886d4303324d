#pragma once

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The syringe for her arm.
class Injection {
 public:
  explicit Injection(Ward& ward);

  Step giving();

 private:
  void inject();

  Ward& ward;
  OnTouchesLevel& level;
  Tool syringe;
};

}  // namespace wrenfield::hospital
