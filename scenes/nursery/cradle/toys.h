#pragma once

#include "scenes/nursery/choice_panel.h"
#include "scenes/nursery/cradle/bedroom.h"
#include "scenes/nursery/cradle/room_sound.h"

namespace wrenfield::cradle {

/// The toy beside the baby: one of three that rock, the drum or the helicopter.
class Toys {
 public:
  Toys(NurseryLevel& level, Bedroom& room, RoomSound& roomSound);

  /// Returns for how many seconds the toy wants to be watched.
  double give(Choice choice);
  /// A flight goes on, and brings the helicopter back into view.
  void putAway();

 private:
  void bring(Choice choice);
  void rock();
  void beatDrum();
  void fly();
  void endFlight();

  NurseryLevel& level;
  RoomSound& roomSound;
  Sprite* toy;
  Skeleton* drum;
  Sprite* flying;
  ActionId flight = 0;
};

}  // namespace wrenfield::cradle
