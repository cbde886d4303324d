#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/audio/sound_output.h"

namespace engine {

/// What the sound device would have played: 44.1 kHz, 16 bits, one channel.
struct Recording {
  static constexpr int samplesPerSecond = 44100;

  std::vector<std::int16_t> samples;

  /// The loudest sample, as a share of full scale.
  double peak() const;
  /// The samples at full scale, where the sum was most likely cut off.
  long fullScaleSamples() const;
  /// As a WAV file. Throws std::runtime_error if it cannot be written.
  void write(const std::filesystem::path& file) const;
};

/// Mixes on game time, a frame at a time, as the device mixes: the music and each clip scaled by its volume,
/// then added one after the other, each sum held at full scale.
std::unique_ptr<SoundOutput> openRecording(const Files& files, Recording& into);

}  // namespace engine
