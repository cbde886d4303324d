/*
 * Mixes the game's sound into a list of samples instead of playing it, and can measure that list
 * or write it as a WAV file. Clips are decoded once and kept; a voice holds a position in one of
 * them. With each onFrame(), the samples grow by a sixtieth of a second, into which the music and
 * then the voices are added.
 */
#include "engine/audio/recording.h"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <limits>
#include <map>

#include "engine/audio/mixer.h"

namespace engine {
namespace {

static_assert(Recording::samplesPerSecond == Mixer::sampleRate);
// 44100 / 60 is exactly 735 samples, so a frame is 1470 bytes and no fraction is lost over time.
constexpr Uint32 bytesPerFrame = Mixer::sampleRate / 60 * Mixer::bytesPerSample;
constexpr std::int16_t lowest = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t highest = std::numeric_limits<std::int16_t>::max();
constexpr double fullScale = -static_cast<double>(lowest);

/// One clip on its way through, or round and round.
struct Voice {
  // Borrowed from the output, which must keep the clip for as long as the voice may be mixed.
  const Mix_Chunk* clip;
  bool looping;
  Uint32 at = 0;
  bool paused = false;

  bool hasFinished() const { return at >= clip->alen && !looping; }

  // Fills one frame in parts, going back to the start where a loop ends. A looping clip of 1000
  // bytes gives 1000 and then 470, and the next frame goes on at 470. A clip that does not loop
  // leaves the rest of its last frame as it was.
  void mixInto(Uint8* frame, int volume) {
    // Without the check on `alen`, an empty looping clip would never finish and add nothing, so
    // this would spin forever.
    for (Uint32 done = 0; done < bytesPerFrame && clip->alen > 0 && !hasFinished();) {
      if (at == clip->alen) at = 0;
      const Uint32 part = std::min(bytesPerFrame - done, clip->alen - at);
      SDL_MixAudioFormat(frame + done, clip->abuf + at, AUDIO_S16SYS, part, volume);
      done += part;
      at += part;
    }
  }
};

class RecordingOutput : public SoundOutput {
 public:
  RecordingOutput(const Files& files, Recording& into) : mixer(files), into(into) {}

  void load(const std::string& clip) override {
    if (!clips.contains(clip)) clips.emplace(clip, mixer.decode(clip));
  }

  void start(EffectId id, const std::string& clip, bool looping) override {
    // The clip must have been loaded, or at() throws. Clips are not let go here, so the pointer
    // holds even for an effect that starts scenes later.
    voices.emplace(id, Voice{clips.at(clip).get(), looping});
  }

  void setPaused(EffectId id, bool paused) override { voices.at(id).paused = paused; }
  void stop(EffectId id) override { voices.erase(id); }
  bool hasFinished(EffectId id) const override { return voices.at(id).hasFinished(); }

  void startMusic(const std::string& track) override {
    // If decoding throws, the old music and `tune` are both still in place. Otherwise the old clip
    // is freed, so `tune` must be pointed at the new one.
    music = mixer.decode(track);
    tune = {music.get(), true};
  }

  void setMusicPaused(bool paused) override { tune.paused = paused; }

  void setVolumes(double music, double effects) override {
    musicVolume = Mixer::volumeOf(music);
    effectsVolume = Mixer::volumeOf(effects);
  }

  // The device mixes the music first, and then its channels in order.
  void onFrame() override {
    const auto start = into.samples.size();
    // The new samples are zero, which is silence to mix onto. Resizing may move the buffer, so
    // `frame` is taken afterwards.
    into.samples.resize(start + bytesPerFrame / Mixer::bytesPerSample);
    auto* frame = reinterpret_cast<Uint8*>(&into.samples[start]);
    if (music && !tune.paused) tune.mixInto(frame, musicVolume);
    // Goes by rising id. Order matters because sums are cut off: 30000 + 10000 - 10000 gives
    // 22767, but 30000 with the last two swapped.
    for (auto& [id, voice] : voices) {
      if (!voice.paused) voice.mixInto(frame, effectsVolume);
    }
  }

 private:
  // Declared before the clips, so it is destroyed after them and they are freed while SDL's mixer
  // is still open.
  Mixer mixer;
  Recording& into;
  std::map<std::string, Mixer::Clip> clips;
  std::map<EffectId, Voice> voices;
  Mixer::Clip music{nullptr, Mix_FreeChunk};
  Voice tune{nullptr, true};
  int musicVolume = MIX_MAX_VOLUME;
  int effectsVolume = MIX_MAX_VOLUME;
};

/// A WAV file's header, in the byte order of the machines that the game runs on.
struct WaveHeader {
  char riff[4] = {'R', 'I', 'F', 'F'};
  std::uint32_t fileBytes;
  char format[8] = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  std::uint32_t formatBytes = 16;
  std::uint16_t integers = 1;
  std::uint16_t channels = 1;
  std::uint32_t rate = Mixer::sampleRate;
  std::uint32_t bytesPerSecond = Mixer::sampleRate * Mixer::bytesPerSample;
  std::uint16_t bytesPerSample = Mixer::bytesPerSample;
  std::uint16_t bits = 8 * Mixer::bytesPerSample;
  char data[4] = {'d', 'a', 't', 'a'};
  std::uint32_t dataBytes;
};
static_assert(sizeof(WaveHeader) == 44);

}  // namespace

double Recording::peak() const {
  if (samples.empty()) return 0;
  const auto [low, high] = std::ranges::minmax(samples);
  // Negating promotes to int, so -32768 becomes 32768 without overflow and gives exactly 1. The
  // plus promotes `high` too, as std::max needs equal types.
  return std::max(-low, +high) / fullScale;
}

long Recording::fullScaleSamples() const {
  return std::ranges::count_if(samples,
                               [](std::int16_t sample) { return sample == lowest || sample == highest; });
}

void Recording::write(const std::filesystem::path& path) const {
  const auto bytes = static_cast<std::uint32_t>(samples.size() * Mixer::bytesPerSample);
  // The size in the header leaves out its own first 8 bytes: a second of sound has 88200 bytes of
  // data, and 88236 here.
  const WaveHeader header{.fileBytes = static_cast<std::uint32_t>(sizeof(WaveHeader) - 8) + bytes,
                          .dataBytes = bytes};
  std::ofstream file(path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(&header), sizeof header);
  file.write(reinterpret_cast<const char*>(samples.data()), bytes);
  if (!file) throw std::runtime_error("cannot write " + path.string());
}

std::unique_ptr<SoundOutput> openRecording(const Files& files, Recording& into) {
  // Must come before the Mixer is built, since SDL picks its driver when audio starts. The dummy
  // one lets clips be decoded without a sound device.
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return std::make_unique<RecordingOutput>(files, into);
}

}  // namespace engine
