/*
 * Plays the toys that need no help from the player. start() calls perform(), which shows the
 * instrument and its notes for the length of the turn and then ends it.
 */
#include "scenes/nursery/toy_play/music_toys.h"

namespace wrenfield::toy_play {

MusicToy::MusicToy(NurseryLevel& level, const Kind& kind)
    : Toy(level),
      instrument(level.add<Sprite>(kind.picture, kind.place, {.hidden = true})),
      notes(level.add<Emitter>(kind.notes, kind.notesPlace, {.z = 1, .scale = 0.5, .hidden = true})) {}

void MusicToy::perform(const char* clip, double seconds) {
  // The clip loops and is not stopped here. PlayView stops the effects once the toy reports its
  // end.
  sound().loop(clip);
  instrument->run(sequence(show(), delay(seconds), hide()));
  notes->run(sequence(show(), delay(seconds), hide()));
  endAfter(seconds);
}

Horntoy::Horntoy(NurseryLevel& level, Playroom& room)
    : MusicToy(level, {"horn_use_Play.png", {452, 518}, "music_Multi.plist", {544, 540}}), room(room) {}

void Horntoy::start() {
  constexpr double seconds = 5;
  perform("air_horn.mp3", seconds);
  room.blowHorn();
  // The baby stops blowing after the same 5 s in which the horn is shown.
  level.after(seconds, [this] { room.playFreely(); });
}

Radiotoy::Radiotoy(NurseryLevel& level)
    : MusicToy(level, {"radio_use_Play.png", {199, 299}, "music.plist", {181, 179}}) {}

void Radiotoy::start() {
  perform("toy_radio_Quenby.mp3", 10);
  giggleAfter(1.3);
}

}  // namespace wrenfield::toy_play
