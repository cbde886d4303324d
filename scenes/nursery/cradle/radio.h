#pragma once

#include "scenes/nursery/cradle/room_sound.h"

namespace wrenfield::cradle {

/// Comes to the baby's side, plays for ten seconds in place of the music, and leaves.
class Radio {
 public:
  Radio(Node& level, RoomSound& roomSound);

  /// Starts afresh if it is still playing.
  void play(Vec2 from);

 private:
  void switchOn();
  void switchOff();

  RoomSound& roomSound;
  Sprite* radio;
  Emitter* notes;
};

}  // namespace wrenfield::cradle
