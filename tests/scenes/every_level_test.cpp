/*
 * Puts every level through the same three checks: its walkthrough is played to Next, its scene is
 * opened from the map and from the loading screen, and a seeded blind player has to finish it. The
 * walkthroughs are looked up by level number in walkthroughs(), so each level must have registered
 * one. Two more tests play a lap from launch back to level 1 with a single Player.
 */
#include <cmath>
#include <cstdlib>

#include "shell/between_levels_screen.h"
#include "shell/game_state.h"
#include "shell/level_map.h"
#include "tests/support/blind_player.h"
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::AnyOfArray;
using testing::Each;

class EveryLevel : public testing::TestWithParam<int> {
 protected:
  const Walkthrough& walkthrough = walkthroughs().at(GetParam());
};

/// Writes the mix into the folder that MIXES names, if it names one, and says how loud it was.
void report(const Recording& mix, int level) {
  if (const char* folder = std::getenv("MIXES")) {
    std::filesystem::create_directories(folder);
    mix.write(std::filesystem::path(folder) / ("level-" + std::to_string(level) + ".wav"));
  }
  std::cout << "the mix peaks at " << mix.peak() << " (" << 20 * std::log10(mix.peak()) << " dBFS), with "
            << mix.fullScaleSamples() << " samples at full scale\n";
}

TEST_P(EveryLevel, PlaysThroughToNext) {
  // Declared ahead of the player, which gets its address, so that it is destroyed after the
  // player.
  Recording mix;
  Player player(walkthrough.level, {.recording = &mix});
  player.lookAtHints();
  walkthrough.play(player);
  const Vec2 next = player.waitFor("next.png");
  player.wait(1);
  player.look("end");
  // No loop at all also passes. With an empty mayLoop the matcher accepts no clip, so then any
  // loop still playing fails.
  EXPECT_THAT(sound().loopingClips(), Each(AnyOfArray(walkthrough.mayLoop)));
  report(mix, walkthrough.level);
  EXPECT_EQ(mix.fullScaleSamples(), 0) << "the sum of the sound is cut off";

  player.tap(next);
  player.waitForScene("loading_screen_complete");
  // The remainder wraps the last level round: levelCount % levelCount + 1 is 1, while level 1
  // leads to 2.
  EXPECT_EQ(LEVELNO, walkthrough.level % levelCount + 1);
}

TEST_P(EveryLevel, OpensFromTheMapAndFromTheLevelBefore) {
  Player player;
  stage().replaceScene(levelScreen::createScene());
  player.wait(5.1);
  // Levels 1 to 8 are tapped on the map as it opens; from 9 on, Next has to turn the map first.
  if (walkthrough.level > 8) {
    player.tap(player.placeOf("next.png"));
    player.wait(4.6);
  }
  player.tap(player.placeOf(numbered("baby_showerlevel_%d.png", walkthrough.level)));
  player.waitForScene(walkthrough.scene);

  stage().replaceScene(loading_screen_complete::createScene());
  player.waitForScene("loading_screen_complete");
  player.waitForScene(walkthrough.scene);
}

// atoi gives 0 for text that is no number, and SEEDS at 0 leaves the loop without a single run.
// FIRST_SEED 5 with SEEDS 3 plays seeds 5, 6 and 7.
int setting(const char* name, int otherwise) {
  const char* value = std::getenv(name);
  return value ? std::atoi(value) : otherwise;
}

TEST_P(EveryLevel, IsFinishedByTheBlindPlayer) {
  constexpr double patience = 2 * 3600;
  const unsigned first = setting("FIRST_SEED", 1);
  for (unsigned seed = first; seed < first + setting("SEEDS", 3); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Player player(walkthrough.level, {.seed = seed});
    BlindPlayer child(player, seed);
    if (!child.finishLevel(patience)) {
      player.look("stuck-" + std::to_string(seed));
      ADD_FAILURE() << "the level was not finished";
    }
    EXPECT_THAT(child.loopsLeft(), Each(AnyOfArray(walkthrough.mayLoop)));
    std::cout << "seed " << seed << ": " << std::lround(player.game.now()) << " s of play\n";
  }
}

void playOneLap(const ReplayOptions& options) {
  Player player(options);
  player.tap(player.waitFor("Loading_Screen_Play_Button.png"));
  player.wait(2.6);
  player.tap(player.placeOf("ply_btn_Vosk.png"));
  player.wait(5.1);
  player.tap(player.placeOf("baby_showerlevel_1.png"));

  for (int level = 1; level <= levelCount; ++level) {
    SCOPED_TRACE("level " + std::to_string(level));
    const Walkthrough& walkthrough = walkthroughs().at(level);
    player.waitForScene(walkthrough.scene);
    // One Player lives through the entire lap, so the events of earlier levels are dropped here
    // and each walkthrough starts with an empty record.
    player.events.clear();
    walkthrough.play(player);
    player.tap(player.waitFor("next.png"));
    player.waitForScene("loading_screen_complete");
    EXPECT_THAT(sound().loopingClips(), testing::IsEmpty());
  }
  player.waitForScene(walkthroughs().at(1).scene);
  // Level 13 has two views, and each earns its coins.
  EXPECT_EQ(Total_Coin, 10 * (levelCount + 2));
}

TEST(WholeGame, PlaysFromLaunchRoundToLevel1) { playOneLap({.seed = 5}); }

TEST(WholeGame, PlaysTheSameUnderABannerInATallWindow) {
  playOneLap({.seed = 6, .window = {1080, 1920}, .bannerHeight = 150});
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::Range(1, levelCount + 1),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wrenfield
