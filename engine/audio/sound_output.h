#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/platform/files.h"

namespace engine {

/// Names one playing of a clip. It is never 0 and never reused.
using EffectId = std::uint64_t;

/// Where the sound goes. Sound keeps the rules; an output only does as it is told.
class SoundOutput {
 public:
  virtual ~SoundOutput() = default;

  /// Makes a clip ready to start. Throws AssetError.
  virtual void load(const std::string& clip) = 0;
  virtual void start(EffectId id, const std::string& clip, bool looping) = 0;
  virtual void setPaused(EffectId id, bool paused) = 0;
  /// Ends an effect and forgets it. Every effect that was started is stopped, also a finished one.
  virtual void stop(EffectId id) = 0;
  virtual bool hasFinished(EffectId id) const = 0;

  /// Loops a track in place of the one before. Throws AssetError.
  virtual void startMusic(const std::string& track) = 0;
  virtual void setMusicPaused(bool paused) = 0;
  /// 1 is full volume; more counts as 1.
  virtual void setVolumes(double music, double effects) = 0;

  /// Called once for each frame of game time.
  virtual void onFrame() {}
  /// Called as a new scene starts. May let go of what neither it nor the scene before has loaded, as long
  /// as it is not playing.
  virtual void forgetUnused() {}
};

/// The sound device; without one, a warning and the silent output.
std::unique_ptr<SoundOutput> openSoundDevice(const Files& files);

/// Reads the real clips and lets them run out on game time, unheard.
std::unique_ptr<SoundOutput> openSilentOutput(const Files& files);

}  // namespace engine
