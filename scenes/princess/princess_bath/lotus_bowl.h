#pragma once

#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {

/// The bowl that is set on the edge of the bath, the lotus that goes into it, and the scent sprayed on them.
class LotusBowl {
 public:
  explicit LotusBowl(Bathroom& room);

  Step settingBowl();
  Step settingLotus();
  Step spraying();

 private:
  void setDown(Tool& tool, Vec2 place);
  void spray();

  Bathroom& room;
  OnTouchesLevel& level;
  Tool bowl;
  Tool lotus;
  /// Covers the foot of the lotus once it is in the bowl.
  Sprite* placedBowlFront;
  Tool scent;
  Emitter* sprayParticle;
};

}  // namespace wrenfield::princess_bath
