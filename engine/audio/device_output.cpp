#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_output.h"
#include "engine/platform/log.h"

namespace engine {
namespace {

/// Every effect has a channel to itself, so a rush of short clips never takes a loop's.
class DeviceOutput : public SoundOutput {
 public:
  explicit DeviceOutput(const Files& files) : mixer(files) {}

  void load(const std::string& clip) override {
    auto loaded = clips.find(clip);
    if (loaded == clips.end()) loaded = clips.emplace(clip, Loaded{mixer.decode(clip)}).first;
    loaded->second.lastScene = scenes;
  }

  void start(EffectId id, const std::string& clip, bool looping) override {
    const int channel = channelOf(0);
    if (channel == std::ssize(channels)) {
      channels.push_back(0);
      Mix_AllocateChannels(channels.size());
    }
    channels[channel] = id;
    Mix_Volume(channel, effectsVolume);
    load(clip);  // An effect paused before it began may start scenes later, after its clip was let go.
    Mix_PlayChannel(channel, clips.at(clip).chunk.get(), looping ? -1 : 0);
  }

  void setPaused(EffectId id, bool paused) override { (paused ? Mix_Pause : Mix_Resume)(channelOf(id)); }

  void stop(EffectId id) override {
    const int channel = channelOf(id);
    Mix_HaltChannel(channel);
    channels[channel] = 0;
  }

  bool hasFinished(EffectId id) const override { return !Mix_Playing(channelOf(id)); }

  void startMusic(const std::string& name) override {
    track = mixer.openTrack(name);
    Mix_PlayMusic(track->music.get(), -1);
  }

  void setMusicPaused(bool paused) override { (paused ? Mix_PauseMusic : Mix_ResumeMusic)(); }

  void setVolumes(double music, double effects) override {
    effectsVolume = Mixer::volumeOf(effects);
    Mix_VolumeMusic(Mixer::volumeOf(music));
    Mix_Volume(-1, effectsVolume);
  }

  // A scene loads its clips as it is built, before it starts, so those of the scene before are kept too.
  void forgetUnused() override {
    ++scenes;
    std::erase_if(clips, [this](const auto& entry) {
      return entry.second.lastScene < scenes - 1 && !isPlaying(entry.second.chunk.get());
    });
  }

 private:
  struct Loaded {
    Mixer::Clip chunk;
    int lastScene = 0;
  };

  int channelOf(EffectId id) const { return std::ranges::find(channels, id) - channels.begin(); }
  /// Paused counts as playing.
  bool isPlaying(const Mix_Chunk* chunk) const {
    for (int channel = 0; channel < std::ssize(channels); ++channel) {
      if (Mix_Playing(channel) && Mix_GetChunk(channel) == chunk) return true;
    }
    return false;
  }

  Mixer mixer;
  std::map<std::string, Loaded> clips;
  int scenes = 0;
  std::unique_ptr<Mixer::Track> track;
  std::vector<EffectId> channels;
  int effectsVolume = MIX_MAX_VOLUME;
};

}  // namespace

std::unique_ptr<SoundOutput> openSoundDevice(const Files& files) {
  try {
    return std::make_unique<DeviceOutput>(files);
  } catch (const std::runtime_error& error) {
    warn(std::string("no sound device, so the game is silent (") + error.what() + ")");
    return openSilentOutput(files);
  }
}

}  // namespace engine
