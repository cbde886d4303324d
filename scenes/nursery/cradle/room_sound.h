#pragma once

#include "scenes/common/held_clip.h"

namespace wrenfield::cradle {

/// The room's one looping clip, and what the radio and the toys do to the music and the volume. Sound
/// outlives a scene, so all of it is put back when the level is left.
class RoomSound {
 public:
  RoomSound() = default;
  RoomSound(const RoomSound&) = delete;
  RoomSound& operator=(const RoomSound&) = delete;
  ~RoomSound() {
    clip.stop();
    sound().resumeMusic();
    turnDown();
  }

  /// The crying, the radio, the drum or the helicopter.
  HeldClip clip;

  void loopInPlaceOfMusic(const std::string& file) {
    sound().pauseMusic();
    clip.loop(file);
  }
  /// Stops every effect, and brings the music back.
  void backToMusic() {
    sound().stopEffects();
    sound().resumeMusic();
  }
  void turnUp() { sound().setVolumes(musicVolume, 5); }
  void turnDown() { sound().setVolumes(musicVolume, 1.2); }

 private:
  static constexpr double musicVolume = 0.5;
};

}  // namespace wrenfield::cradle
