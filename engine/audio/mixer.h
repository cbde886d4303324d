#pragma once

#include <SDL_mixer.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/platform/files.h"
#include "engine/platform/sdl_handles.h"

namespace engine {

/// SDL's mixer, open for as long as this lives, and the decoding that depends on it.
class Mixer {
 public:
  using Clip = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

  struct Track {
    std::string bytes;
    std::unique_ptr<Mix_Music, void (*)(Mix_Music*)> music{nullptr, Mix_FreeMusic};
  };

  static constexpr int sampleRate = 44100;
  static constexpr int bytesPerSample = 2;

  /// 1 is full volume; more counts as 1.
  static int volumeOf(double volume) { return static_cast<int>(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME); }

  /// Throws std::runtime_error if there is no sound device.
  explicit Mixer(const Files& files);
  ~Mixer();

  /// Both throw AssetError.
  Clip decode(const std::string& clip) const;
  std::unique_ptr<Track> openTrack(const std::string& track) const;

 private:
  const Files& files;
  SdlSubsystem audio;
};

}  // namespace engine
