#pragma once

#include "scenes/cleaning/castle_hall/sprayer.h"

namespace wrenfield::castle_hall {

/// The finishing touch: brought to the sofa, it scents the whole room.
class AirFreshener {
 public:
  explicit AirFreshener(Hall& hall);

  Step freshening();

 private:
  void aim();

  Hall& hall;
  Sprayer can;
  TargetRing ring;
};

}  // namespace wrenfield::castle_hall
