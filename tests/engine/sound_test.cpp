/*
 * Checks the rules by which sound calls become audible voices, first against a fake output and
 * then through the real mixer and a recording. Sound gathers the calls of a frame and settles them
 * in endFrame, so tests end a frame before they look at the result. Calls for one looping clip
 * within a frame share a voice but keep separate ids. The later tests use real files, where
 * warnings show what was read and sample values show what was mixed.
 */
#include <map>

#include "engine/audio/recording.h"
#include "tests/support/bare_stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Notes which clips are audible.
class Ear : public SoundOutput {
 public:
  // Names are joined in the order of the ids, once for each voice, so "aa" means that two voices
  // of one clip sound together.
  std::string audible() const {
    std::string clips;
    for (const auto& [id, voice] : voices) clips += voice.second ? "" : voice.first;
    return clips;
  }

  void load(const std::string&) override {}
  void start(EffectId id, const std::string& clip, bool) override { voices[id] = {clip, false}, ++starts; }
  // at throws for an id that was not started or is already stopped, so a stray call fails the test
  // instead of adding a voice.
  void setPaused(EffectId id, bool paused) override { voices.at(id).second = paused; }
  void stop(EffectId id) override { voices.erase(id); }
  // Nothing ends by itself, so a one-shot stays audible until it is stopped.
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
    // Starts and pauses reach the output at the end of a frame, so the ear is asked only after it.
    sound.endFrame();
    return ear->audible();
  }

  // Declared before sound, which takes ownership of it while being built. The plain pointer stays
  // valid as long as sound lives.
  Ear* ear = new Ear;
  Sound sound{std::unique_ptr<SoundOutput>(ear)};
};

TEST_F(SoundRules, PlayThenPauseNeverReachesTheOutput) {
  const EffectId id = sound.loop("a");
  sound.pause(id);
  EXPECT_EQ(audible(), "");
  EXPECT_EQ(ear->starts, 0);
  // The clip was held back rather than dropped, so resuming starts it for the first time.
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
  // Neither an id of 0 nor one from before stopEffects may touch the voice of "b".
  for (const EffectId id : {EffectId{0}, stale}) {
    sound.pause(id);
    sound.stop(id);
  }
  EXPECT_EQ(audible(), "b");
  // Paused music still counts as playing.
  EXPECT_TRUE(sound.isMusicPlaying());
}

/// Two calls for one clip, in one frame unless `later`, and what is done with them after it.
struct Twice {
  const char* what;
  // Runs after the frame that holds the second call, so it acts on a voice that has already
  // started.
  std::function<void(Sound&, EffectId first, EffectId second)> then;
  std::string audible;
  /// The second is a one-shot, or starts a frame later.
  bool oneShot = false;
  bool later = false;
};

// GoogleTest finds this overload by the type and names the row in a failure message instead of
// dumping its bytes.
void PrintTo(const Twice& row, std::ostream* out) { *out << row.what; }

// The shared voice sounds as long as at least one of its ids is neither paused nor stopped. A
// one-shot beside a loop, or a loop begun a frame later, gets a voice of its own.
const Twice twice[] = {
    {"are heard once", [](Sound&, EffectId, EffectId) {}, "a"},
    {"one paused", [](Sound& sound, EffectId first, EffectId) { sound.pause(first); }, "a"},
    {"both paused",
     [](Sound& sound, EffectId first, EffectId second) { sound.pause(first), sound.pause(second); }, ""},
    {"the first stopped", [](Sound& sound, EffectId first, EffectId) { sound.stop(first); }, "a"},
    {"the second stopped", [](Sound& sound, EffectId, EffectId second) { sound.stop(second); }, "a"},
    {"both stopped",
     [](Sound& sound, EffectId first, EffectId second) { sound.stop(first), sound.stop(second); }, ""},
    {"stopped and paused",
     [](Sound& sound, EffectId first, EffectId second) { sound.stop(first), sound.pause(second); }, ""},
    {"all paused", [](Sound& sound, EffectId, EffectId) { sound.pauseEffects(); }, ""},
    {"all resumed after one was paused",
     [](Sound& sound, EffectId first, EffectId) {
       sound.pause(first);
       sound.pauseEffects();
       sound.resumeEffects();
     },
     "a"},
    {"paused and resumed",
     [](Sound& sound, EffectId first, EffectId second) {
       sound.pause(first), sound.pause(second);
       // Ending the frame lets the pause take effect, so the resume has to wake a silent voice and
       // not merely cancel a pause still waiting.
       sound.endFrame();
       sound.resume(second);
     },
     "a"},
    {"a loop and a one-shot", [](Sound&, EffectId, EffectId) {}, "aa", true},
    {"a frame apart", [](Sound&, EffectId, EffectId) {}, "aa", false, true},
};

class SameFrame : public SoundRules, public testing::WithParamInterface<Twice> {};

TEST_P(SameFrame, KeepsAnIdForEachCallAndPlaysWhileOneWantsIt) {
  const Twice& row = GetParam();
  std::vector<std::string> reported;
  logSinks().event = [&](auto fields) { reported.emplace_back(*fields.begin()); };
  const EffectId first = sound.loop("a");
  if (row.later) sound.endFrame();
  const EffectId second = row.oneShot ? sound.play("a") : sound.loop("a");
  sound.endFrame();
  row.then(sound, first, second);
  EXPECT_EQ(audible(), row.audible);
  EXPECT_NE(first, second);
  EXPECT_EQ(std::ranges::count(reported, "loop") + std::ranges::count(reported, "play"), 2)
      << "one for each call";
  // The sink refers to the local vector, so it has to go before the test returns.
  logSinks() = {};
}

// Test names allow no spaces, so the rows go by their index and not by their description.
INSTANTIATE_TEST_SUITE_P(Calls, SameFrame, testing::ValuesIn(twice),
                         [](const auto& info) { return testing::PrintToString(info.index); });

using Clips = BareStage;

TEST_F(Clips, ABrokenOneIsReportedOnceAndPlayGoesOn) {
  writeAsset("corrupt.mp3", "this is no sound");
  // The second round asks for the same broken clips and must add no warning.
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
    // Ending the frame each time keeps the hundred plays from merging into one.
    mixed.endFrame();
  }
  EXPECT_THAT(mixed.loopingClips(), ElementsAre("pop.mp3"));
  EXPECT_THAT(warnings, IsEmpty());
}

TEST_F(Clips, AreRecordedOnGameTimeAtTheirVolumeAndCutOffAtFullScale) {
  constexpr std::int16_t level = 16000;
  // Half a second of a constant level, so a sample's value tells how many copies overlap and how
  // loud they are.
  const Recording steady{std::vector<std::int16_t>(Recording::samplesPerSecond / 2, level)};
  steady.write(folder.path() / "steady.wav");
  const auto record = [this](int copies, double volume) {
    Recording mix;
    Sound mixed(openRecording(stage.files, mix));
    mixed.setVolumes(1, volume);
    for (int frame = 0; frame < 60; ++frame) {
      if (frame < copies) mixed.play("steady.wav");
      mixed.endFrame();
    }
    // Each endFrame yields 735 samples, whatever the real time, so 60 frames make one second.
    EXPECT_EQ(mix.samples.size(), 60 * 735u);
    return mix;
  };
  // A volume of 1.2 counts as 1.
  EXPECT_DOUBLE_EQ(record(1, 1.2).peak(), level / 32768.0);
  EXPECT_DOUBLE_EQ(record(1, 0.5).peak(), level / 2 / 32768.0);
  // Two copies add up to 32000, which still fits into 16 bits, while three would make 48000 and
  // are cut off.
  EXPECT_EQ(record(2, 1).fullScaleSamples(), 0);
  // A clip lasts 30 frames. The third copy starts two frames after the first, so all three overlap
  // for 30 - 2 = 28 frames.
  EXPECT_EQ(record(3, 1).fullScaleSamples(), 735 * 28) << "where three a frame apart overlap";

  Recording withMusic;
  Sound mixed(openRecording(stage.files, withMusic));
  mixed.playMusic("steady.wav");
  mixed.setVolumes(0.5, 1);
  mixed.play("steady.wav");
  mixed.endFrame();
  mixed.endFrame();
  mixed.pauseMusic();
  mixed.endFrame();
  // The first frame holds just the music at half volume, 8000, as the effect starts when that
  // frame ends. The second holds both, 24000, and the third only the effect, 16000.
  EXPECT_THAT((std::vector{withMusic.samples[0], withMusic.samples[735], withMusic.samples[1470]}),
              ElementsAre(level / 2, level / 2 + level, level));
}

// A clip that is read again after its file has gone is reported missing.
TEST_F(Clips, AreForgottenTwoScenesAfterTheirLastUseButNeverWhilePlaying) {
  borrowAsset("pop.mp3");
  borrowAsset("shower.mp3");
  Sound mixed(openSoundDevice(stage.files));
  mixed.preload("pop.mp3");
  mixed.loop("shower.mp3");
  mixed.endFrame();
  // Both clips now exist only in memory, so reading either again would give a warning.
  std::filesystem::remove(folder.path() / "pop.mp3");
  std::filesystem::remove(folder.path() / "shower.mp3");

  mixed.forgetUnusedClips();
  mixed.preload("pop.mp3");
  mixed.forgetUnusedClips();
  EXPECT_THAT(warnings, IsEmpty()) << "a clip loaded for a scene, or played in the one before, is kept";

  // The loop is still playing and outlasts these scenes, while the clip that was merely preloaded
  // is dropped.
  for (int scene = 0; scene < 3; ++scene) mixed.forgetUnusedClips();
  mixed.play("shower.mp3");
  mixed.play("pop.mp3");
  EXPECT_THAT(warnings, ElementsAre(HasSubstr("pop.mp3")));
}

}  // namespace
}  // namespace engine
