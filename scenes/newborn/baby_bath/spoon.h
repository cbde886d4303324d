#pragma once

#include "scenes/newborn/baby_bath/stove.h"

namespace wrenfield::baby_bath {

/// The spoon that stirs the herbal oil until the seeds have gone into it.
class Spoon {
 public:
  Spoon(ToolBackLevel& level, Stove& stove, ProgressBar& bar, Sprite* seeds);

  Step stirring();

 private:
  void bring();
  void stir();
  void lift();
  void putDown();

  ToolBackLevel& level;
  ProgressBar& bar;
  Sprite* seeds;
  Sprite* mix;
  Tool spoon;
  WorkClip sloshing;
};

}  // namespace wrenfield::baby_bath
