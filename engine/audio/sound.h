#pragma once

#include <set>
#include <vector>

#include "engine/audio/sound_output.h"

namespace engine {

/// The music and the effects; both outlive the scene that started them.
///
/// A missing or corrupt clip is reported once, and playing it does nothing. Acting on the id 0, or on an
/// effect that is over, does nothing.
///
/// A clip that starts several times in one frame is heard once, as copies in step would only be louder. Each
/// call keeps its own id: the one playing is heard while any of them wants it, and ends when all are stopped.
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
    /// What the output plays for it; 0 until it starts.
    EffectId voice = 0;

    bool isWanted() const { return !paused && !pausedWithAll; }
  };
  struct Voice {
    EffectId id;
    bool heard = true;
  };

  EffectId start(const std::string& clip, bool looping);
  void startWanted();
  void endFinished();
  bool isWanted(const Voice& voice) const;
  template <class Load>
  bool tryLoading(const std::string& file, Load load);

  std::unique_ptr<SoundOutput> output;
  std::vector<Effect> effects;
  std::vector<Voice> voices;
  std::set<std::string> broken;
  EffectId lastId = 0;
  bool musicPlaying = false;
  bool musicPaused = false;
  double effectsVolume_ = 1;
};

/// The stage's sound.
Sound& sound();

}  // namespace engine
