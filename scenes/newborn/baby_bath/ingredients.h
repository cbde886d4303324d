#pragma once

#include "scenes/newborn/baby_bath/stove.h"

namespace wrenfield::baby_bath {

/// The first thing to go into the bowl.
class SesameOil {
 public:
  SesameOil(ToolBackLevel& level, Stove& stove);

  Step pouring();

 private:
  void bring();
  void pour();

  ToolBackLevel& level;
  Sprite* pool;
  Tool bottle;
  Sprite* drop;
};

/// Something dry that is tipped into the bowl from a dish.
class Spice {
 public:
  struct Kind {
    const char* fullDish;
    const char* emptyDish;
    /// With "%d" for the frames 1 to 3.
    const char* pourer;
    const char* heap;
    Vec2 onTable;
    Vec2 dishOverBowl;
    Vec2 pourerPlace;
    double heapWait;
    double heapFade;
  };

  static const Kind fenugreek;
  static const Kind powder;

  Spice(ToolBackLevel& level, Stove& stove, const Kind& kind);

  Step tipping();

  Sprite* const heap;

 private:
  void bring();
  void tip();

  ToolBackLevel& level;
  const Kind& kind;
  Sprite* pourer;
  Tool dish;
};

}  // namespace wrenfield::baby_bath
