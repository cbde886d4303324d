#include "scenes/nursery/cradle/radio.h"

#include "scenes/common/motions.h"

namespace wrenfield::cradle {

Radio::Radio(Node& level, RoomSound& roomSound)
    : roomSound(roomSound),
      radio(level.add<Sprite>("radio_Creadle.png", farAway)),
      notes(level.add<Emitter>("music_Multi.plist", {131, 353}, {.z = 1, .hidden = true})) {}

void Radio::play(Vec2 from) {
  constexpr double seconds = 10;
  roomSound.clip.loopPaused("toy_radio_Quenby.mp3");

  radio->stopActions();
  radio->run(sequence(place(from), show(), moveTo(0.5, {132, 327}), delay(seconds), moveTo(0.5, {-1000, 327}),
                      hide()));

  notes->stopActions();
  notes->hide();
  notes->after(0.6, [this] { switchOn(); });
  notes->after(0.6 + seconds, [this] { switchOff(); });
}

void Radio::switchOn() {
  notes->show();
  sound().pauseMusic();
  roomSound.turnUp();
  roomSound.clip.resume();
}

void Radio::switchOff() {
  notes->hide();
  roomSound.backToMusic();
  roomSound.turnDown();
  notes->after(0.5, playClip("Sad 2.mp3"));
}

}  // namespace wrenfield::cradle
