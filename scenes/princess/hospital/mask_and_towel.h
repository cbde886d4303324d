#pragma once

#include "scenes/common/progress_bar.h"
#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

/// The oxygen mask, under which a drop forms on her brow, and the towel that dries it.
class MaskAndTowel {
 public:
  explicit MaskAndTowel(Ward& ward);

  Step breathing();
  Step drying();

 private:
  void carryMask(Vec2 finger);
  void putMaskOn();
  void rubBrow();

  Ward& ward;
  OnTouchesLevel& level;
  Emitter* steamParticle;
  Tool mask;
  Sprite* sweatDrop;
  Tool towel;
  ProgressBar progressBar;
};

}  // namespace wrenfield::hospital
