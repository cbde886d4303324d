#pragma once

#include <set>
#include <vector>

#include "engine/audio/sound_output.h"

namespace engine {

/// The music and the effects; both outlive the scene that started them.
///
/// A missing or corrupt clip is reported once, and playing it does nothing. Acting on the id 0, or on an
/// effect that is over, does nothing.
class Sound {
 public:
  explicit Sound(std::unique_ptr<SoundOutput> output) : output(std::move(output)) {}

  void preload(const std::string& clip);
  /// An effect is heard from the end of the frame, so one that is paused at once stays silent.
  EffectId play(const std::string& clip) { return start(clip, false); }
  EffectId loop(const std::string& clip) { return start(clip, true); }
  void pause(EffectId id);
  void resume(EffectId id);
  void stop(EffectId id);

  void pauseEffects();
  /// Resumes only what pauseEffects() paused.
  void resumeEffects();
  void stopEffects();
  /// The clips that loop at the moment, paused or not.
  std::vector<std::string> loopingClips() const;

  /// Loops the track.
  void playMusic(const std::string& track);
  void pauseMusic() { output->setMusicPaused(musicPaused = true); }
  void resumeMusic() { output->setMusicPaused(musicPaused = false); }
  bool isMusicPaused() const { return musicPaused; }
  /// Paused music counts as playing.
  bool isMusicPlaying() const { return musicPlaying; }
  void setVolumes(double music, double effects) { output->setVolumes(music, effectsVolume_ = effects); }
  double effectsVolume() const { return effectsVolume_; }

  void endFrame();
  /// Lets go of clips that neither this scene nor the one before has loaded or played.
  void forgetUnusedClips() { output->forgetUnused(); }

 private:
  struct Effect {
    EffectId id;
    std::string clip;
    bool looping;
    bool paused = false;
    bool pausedWithAll = false;
    bool started = false;
    bool heard = false;
  };

  EffectId start(const std::string& clip, bool looping);
  template <class Load>
  bool tryLoading(const std::string& file, Load load);

  std::unique_ptr<SoundOutput> output;
  std::vector<Effect> effects;
  std::set<std::string> broken;
  EffectId lastId = 0;
  bool musicPlaying = false;
  bool musicPaused = false;
  double effectsVolume_ = 1;
};

/// The stage's sound.
Sound& sound();

}  // namespace engine
