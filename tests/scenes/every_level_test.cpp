#include <cstdlib>
#include <ranges>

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

TEST_P(EveryLevel, PlaysThroughToNext) {
  Player player(walkthrough.level);
  player.lookAtHints();
  walkthrough.play(player);
  const Vec2 next = player.waitFor("next.png");
  player.wait(1);
  player.look("end");
  EXPECT_THAT(sound().loopingClips(), Each(AnyOfArray(walkthrough.mayLoop)));

  player.tap(next);
  player.waitForScene("loading_screen_complete");
  EXPECT_EQ(LEVELNO, walkthrough.level % levelCount + 1);
}

TEST_P(EveryLevel, OpensFromTheMapAndFromTheLevelBefore) {
  Player player;
  stage().replaceScene(levelScreen::createScene());
  player.wait(5.1);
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

std::vector<int> levelsWithWalkthroughs() {
  const auto levels = std::views::keys(walkthroughs());
  return {levels.begin(), levels.end()};
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, testing::ValuesIn(levelsWithWalkthroughs()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wrenfield
