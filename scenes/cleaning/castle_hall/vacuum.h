#pragma once

#include "scenes/cleaning/castle_hall/dirt.h"

namespace wrenfield::castle_hall {

/// A tap rolls the vacuum cleaner to the left edge, and from there its pipe reaches the dust on the floor.
class Vacuum {
 public:
  explicit Vacuum(Hall& hall);

  Step vacuuming();

 private:
  void rollAside();
  void offerPipe();
  void leave();

  Hall& hall;
  ToolBackLevel& level;
  Dirt dust;
  Sprite* body;
  Tool pipe;
  Sprite* nozzle;
};

}  // namespace wrenfield::castle_hall
