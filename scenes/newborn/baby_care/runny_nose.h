#pragma once

#include "scenes/newborn/baby_care/bedside.h"

namespace wrenfield::baby_care {

/// The sneeze at the baby's nose, and the tissue that wipes it away. She cries until it is gone.
class RunnyNose {
 public:
  explicit RunnyNose(Bedside& bed);

  Step wiping();
  /// The sneeze is back at once, and the crying after three seconds.
  void sneezeAgain();

 private:
  void bringTissue();
  void wiped();

  Bedside& bed;
  ToolBackLevel& level;
  Sprite* sneeze;
  Tool tissue;
};

}  // namespace wrenfield::baby_care
