#pragma once

#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {

/// The towel that is wrapped around her hair, which ends the level.
class HeadTowel {
 public:
  explicit HeadTowel(Bathroom& room);

  Step wrapping();

 private:
  void wrap();

  Bathroom& room;
  OnTouchesLevel& level;
  Tool towel;
  Sprite* headTowelUse;
};

}  // namespace wrenfield::princess_bath
