#include <map>

#include "tests/support/bare_stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes which clips are audible.
class Ear : public SoundOutput {
 public:
  std::string audible() const {
    std::string clips;
    for (const auto& [id, voice] : voices) clips += voice.second ? "" : voice.first;
    return clips;
  }

  void load(const std::string&) override {}
  void start(EffectId id, const std::string& clip, bool) override { voices[id] = {clip, false}, ++starts; }
  void setPaused(EffectId id, bool paused) override { voices.at(id).second = paused; }
  void stop(EffectId id) override { voices.erase(id); }
  bool hasFinished(EffectId) const override { return false; }
  void startMusic(const std::string&) override {}
  void setMusicPaused(bool) override {}
  void setVolumes(double, double) override {}

  int starts = 0;

 private:
  std::map<EffectId, std::pair<std::string, bool>> voices;
};

class SoundRules : public testing::Test {
 protected:
  std::string audible() {
    sound.endFrame();
    return ear->audible();
  }

  Ear* ear = new Ear;
  Sound sound{std::unique_ptr<SoundOutput>(ear)};
};

TEST_F(SoundRules, PlayThenPauseNeverReachesTheOutput) {
  const EffectId id = sound.loop("a");
  sound.pause(id);
  EXPECT_EQ(audible(), "");
  EXPECT_EQ(ear->starts, 0);
  sound.resume(id);
  EXPECT_EQ(audible(), "a");
}

TEST_F(SoundRules, ResumingAllSparesWhatWasPausedOnItsOwn) {
  const EffectId resting = sound.loop("a");
  sound.loop("b");
  EXPECT_EQ(audible(), "ab");
  sound.pause(resting);
  sound.pauseEffects();
  EXPECT_EQ(audible(), "");
  sound.resumeEffects();
  EXPECT_EQ(audible(), "b");
}

TEST_F(SoundRules, StaleIdsDoNothingAndStoppingAllSparesTheMusic) {
  sound.playMusic("tune");
  sound.pauseMusic();
  const EffectId stale = sound.play("a");
  sound.stopEffects();
  sound.play("b");
  for (const EffectId id : {EffectId{0}, stale}) {
    sound.pause(id);
    sound.stop(id);
  }
  EXPECT_EQ(audible(), "b");
  EXPECT_TRUE(sound.isMusicPlaying());
}

using Clips = BareStage;

TEST_F(Clips, ABrokenOneIsReportedOnceAndPlayGoesOn) {
  writeAsset("corrupt.mp3", "this is no sound");
  for (int time = 0; time < 2; ++time) {
    sound().loop("missing.mp3");
    sound().play("corrupt.mp3");
    sound().playMusic("lost.mp3");
    stage.step();
  }
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("missing.mp3"), HasSubstr("corrupt.mp3"), HasSubstr("lost.mp3")));
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST_F(Clips, ARushOfShortOnesLeavesALoopItsChannelOnTheRealMixer) {
  borrowAsset("pop.mp3");
  Sound mixed(openSoundDevice(stage.files));
  mixed.loop("pop.mp3");
  for (int clip = 0; clip < 100; ++clip) {
    mixed.play("pop.mp3");
    mixed.endFrame();
  }
  EXPECT_THAT(mixed.loopingClips(), ElementsAre("pop.mp3"));
  EXPECT_THAT(warnings, IsEmpty());
}

// A clip that is read again after its file has gone is reported missing.
TEST_F(Clips, AreForgottenTwoScenesAfterTheirLastUseButNeverWhilePlaying) {
  borrowAsset("pop.mp3");
  borrowAsset("shower.mp3");
  Sound mixed(openSoundDevice(stage.files));
  mixed.preload("pop.mp3");
  mixed.loop("shower.mp3");
  mixed.endFrame();
  std::filesystem::remove(folder.path() / "pop.mp3");
  std::filesystem::remove(folder.path() / "shower.mp3");

  mixed.forgetUnusedClips();
  mixed.preload("pop.mp3");
  mixed.forgetUnusedClips();
  EXPECT_THAT(warnings, IsEmpty()) << "a clip loaded for a scene, or played in the one before, is kept";

  for (int scene = 0; scene < 3; ++scene) mixed.forgetUnusedClips();
  mixed.play("shower.mp3");
  mixed.play("pop.mp3");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("pop.mp3")));
}

}  // namespace
}  // namespace engine
