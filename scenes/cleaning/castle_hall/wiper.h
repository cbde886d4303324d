#pragma once

#include "scenes/cleaning/castle_hall/dirt.h"

namespace wrenfield::castle_hall {

/// A tool from the tray, and the dirt that it wipes away.
class Wiper {
 public:
  struct Kind {
    HallTool::Kind tool;
    Dirt::Kind dirt;
    /// From the start of the step until the tool can be picked.
    double pickWait = arrival;
    bool soapy = false;
  };

  /// For the sofa, the windows and the wall.
  static const Kind napkin, sponge, mop;

  Wiper(Hall& hall, const Kind& kind);

  Step wiping();

 private:
  Hall& hall;
  Dirt dirt;
  HallTool tool;
  double pickWait;
  Emitter* bubbles = nullptr;
};

}  // namespace wrenfield::castle_hall
