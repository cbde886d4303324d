/*
 * Opens SDL's mixer as 16-bit mono and turns asset files into clips or tracks for the outputs.
 * decode() unpacks a whole clip and trims its quiet ends, while openTrack() keeps the packed bytes
 * beside the music that reads from them. Both turn a failed load into an AssetError.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <span>

namespace engine {
namespace {

// An MP3 encoder pads both ends with silence, which would be a gap at a loop's seam.
void trimPadding(Mix_Chunk& chunk) {
  constexpr std::size_t mostPadding = 2304;
  const std::span samples(reinterpret_cast<std::int16_t*>(chunk.abuf), chunk.alen / Mixer::bytesPerSample);
  // Keeps the two search windows apart, so `first` comes before `last` and points at a real
  // sample.
  if (samples.size() <= 2 * mostPadding) return;

  const auto audible = [](std::int16_t sample) { return std::abs(sample) > 64; };
  const auto first = std::find_if(samples.begin(), samples.begin() + mostPadding, audible);
  const auto last = std::find_if(samples.rbegin(), samples.rbegin() + mostPadding, audible).base();
  chunk.alen = (last - first) * Mixer::bytesPerSample;
  // The ranges may overlap, and `abuf` itself must not move, as Mix_FreeChunk frees it.
  std::memmove(chunk.abuf, &*first, chunk.alen);
}

AssetError unreadable(const std::string& file) {
  return {file, std::string("not a readable clip (") + Mix_GetError() + ")"};
}

}  // namespace

Mixer::Mixer(const Files& files) : files(files), audio(SDL_INIT_AUDIO) {
  // The final 0 allows no format change, so SDL converts for the device and clips stay as
  // trimPadding() reads them.
  if (Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 1, 1024, nullptr, 0) != 0) {
    throw std::runtime_error(Mix_GetError());
  }
}

Mixer::~Mixer() {
  Mix_CloseAudio();
  Mix_Quit();
}

Mixer::Clip Mixer::decode(const std::string& clip) const {
  const std::string bytes = files.readAsset(clip);
  Clip chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), bytes.size()), SDL_TRUE), Mix_FreeChunk);
  if (!chunk) throw unreadable(clip);
  trimPadding(*chunk);
  return chunk;
}

std::unique_ptr<Mixer::Track> Mixer::openTrack(const std::string& track) const {
  auto opened = std::make_unique<Track>(Track{files.readAsset(track)});
  opened->music.reset(Mix_LoadMUS_RW(SDL_RWFromConstMem(opened->bytes.data(), opened->bytes.size()), SDL_TRUE));
  if (!opened->music) throw unreadable(track);
  return opened;
}

}  // namespace engine
