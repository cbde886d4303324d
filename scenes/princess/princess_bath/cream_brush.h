#pragma once

#include "scenes/common/rubbing.h"
#include "scenes/princess/princess_bath/bathroom.h"
#include "scenes/princess/waiting_clock.h"

namespace wrenfield::princess_bath {

/// The brush that paints the face pack on, zone by zone, and the wait while it dries.
class CreamBrush {
 public:
  explicit CreamBrush(Bathroom& room);

  Step painting();

 private:
  void bring();
  void paint(Vec2 finger);
  void finishZone(const Sprite& zone);
  bool isAllPainted() const;
  void letDry();
  void takeAway();

  Bathroom& room;
  OnTouchesLevel& level;
  Sprite* creamBowlButton;
  Tool brush;
  WaitingClock clock;
};

}  // namespace wrenfield::princess_bath
