/*
 * Plays nothing but keeps time, so effects end without a sound device much as they would with one.
 * load() reduces a clip to its length in frames, start() copies that into a voice, and onFrame()
 * counts it down.
 */
#include <SDL.h>

#include <map>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"

namespace engine {
namespace {

class SilentOutput : public SoundOutput {
 public:
  explicit SilentOutput(const Files& files) : mixer(files) {}

  void load(const std::string& clip) override {
    constexpr int bytesPerFrame = Mixer::sampleRate * Mixer::bytesPerSample / 60;
    // Rounds up and never gives 0: 2000 bytes at 1470 a frame become 2 frames. The decoded clip is
    // freed at once.
    if (!framesOf.contains(clip)) framesOf.emplace(clip, mixer.decode(clip)->alen / bytesPerFrame + 1);
  }

  void start(EffectId id, const std::string& clip, bool looping) override {
    voices[id] = {framesOf.at(clip), looping};
  }

  void setPaused(EffectId id, bool paused) override { voices.at(id).paused = paused; }
  void stop(EffectId id) override { voices.erase(id); }
  bool hasFinished(EffectId id) const override { return voices.at(id).framesLeft <= 0; }

  // Opened and dropped again, just so that an unreadable track still throws AssetError.
  void startMusic(const std::string& track) override { mixer.openTrack(track); }
  void setMusicPaused(bool) override {}
  void setVolumes(double, double) override {}

  void onFrame() override {
    for (auto& [id, voice] : voices) {
      // A loop's count stays above 0, so hasFinished() is never true for it.
      if (!voice.looping && !voice.paused) --voice.framesLeft;
    }
  }

 private:
  struct Voice {
    int framesLeft;
    bool looping;
    bool paused = false;
  };

  Mixer mixer;
  std::map<std::string, int> framesOf;
  std::map<EffectId, Voice> voices;
};

}  // namespace

std::unique_ptr<SoundOutput> openSilentOutput(const Files& files) {
  SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
  return std::make_unique<SilentOutput>(files);
}

}  // namespace engine
