#pragma once

#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {

/// Shampoo, which is poured on three marks in her hair.
class Shampoo {
 public:
  explicit Shampoo(Bathroom& room);

  Step pouring();

 private:
  void offer();
  void aim(Vec2 finger);
  void pour(int mark);

  Bathroom& room;
  OnTouchesLevel& level;
  Tool bottle;
  Parts shampooDrops;
  Parts shampooMarks;
  std::vector<bool> shampooed;
};

}  // namespace wrenfield::princess_bath
