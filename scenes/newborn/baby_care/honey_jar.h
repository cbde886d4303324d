#pragma once

#include "scenes/newborn/baby_care/medicine_table.h"

namespace wrenfield::baby_care {

/// The jar is opened, poured into the bowl and closed again.
class HoneyJar {
 public:
  explicit HoneyJar(MedicineTable& table);

  Step pouring();

 private:
  void offerJar();
  void pour();
  void startStream();
  void endStream();

  MedicineTable& table;
  ToolBackLevel& level;
  Tool jar;
  Cap cap;
  Sprite* stream;
  HeldClip trickle;
};

}  // namespace wrenfield::baby_care
