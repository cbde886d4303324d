#pragma once

#include <array>

#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// Three medicines, given one at a time, and the glass of water that follows them.
class Medicines {
 public:
  explicit Medicines(Ward& ward);

  Step giving();
  Step drinking();

 private:
  void offerTheRest();
  void gatherAtFinger(Tool& picked);
  void swallow(Tool& medicine);
  void drink();

  Ward& ward;
  OnTouchesLevel& level;
  /// Where two overlap, the first is picked.
  std::array<Tool, 3> medicines;
  std::vector<Tool*> left;
  Tool glass;
  Sprite* glassDrink;
};

}  // namespace wrenfield::hospital
