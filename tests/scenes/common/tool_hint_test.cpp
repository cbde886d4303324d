/*
 * Tests when the pointing hand disappears for a tool and when it comes back. Both tests run once
 * for each pair of settings, on a small level whose tool and hint the fixture sets up. By the time
 * a test starts, the hint is already on show.
 */
#include "scenes/common/tool_hint.h"

#include "scenes/common/level.h"
#include "tests/support/player.h"

namespace wrenfield {
namespace {

constexpr auto toolPicture = "pacifier_babayCareVosk.png";
constexpr auto handPicture = "hand_pointer_Vosk.png";
constexpr Vec2 home{400, 600};
constexpr HintPath path{{400, 600}, {400, 300}};

struct Bench : Level {
  Tool tool{*this, add<Sprite>(toolPicture, home)};
  HintHand hand{*this, handPicture, {.z = 20}};
  // Counts calls of the test's own hide function, which shows that the hint uses it in place of
  // its default.
  int hidden = 0;
  bool hintAgain = true;
};

struct Case {
  ToolHint::GivesWay givesWay;
  bool ownHide;
};

class ToolHints : public testing::TestWithParam<Case> {
 protected:
  ToolHints() {
    // The player member is built before this body runs, so there is a game whose scene can be
    // replaced. The cast on the next line relies on the new scene being in place at once.
    stage().replaceScene(std::make_unique<Bench>());
    Bench& bench = dynamic_cast<Bench&>(player.game.scene());
    ToolHint hint{.hand = bench.hand, .path = path, .givesWay = GetParam().givesWay};
    if (GetParam().ownHide)
      hint.hide = [&bench] {
        ++bench.hidden;
        bench.hand.HandHide();
      };
    hint.again = [&bench] { return bench.hintAgain; };
    offerWithHint(bench.tool, hint, 1, {});
    player.wait(1.2);
  }

  Bench& bench() { return dynamic_cast<Bench&>(player.game.scene()); }
  bool hinting() { return player.sees(handPicture); }

  Player player;
};

TEST_P(ToolHints, GiveWayToTheToolAndComeBackHalfASecondAfterAnEarlyRelease) {
  ASSERT_TRUE(hinting());
  player.down(home);
  // With AtEachMove the hand outlasts the press and goes at the first move; with AtPick it goes at
  // the press.
  EXPECT_EQ(hinting(), GetParam().givesWay == ToolHint::GivesWay::AtEachMove);
  player.move(home + Vec2{0, -50});
  EXPECT_FALSE(hinting());
  EXPECT_EQ(bench().hidden > 0, GetParam().ownHide);
  player.up();
  // Checks at 0.45 and 0.55 seconds after the release enclose the half second.
  player.wait(0.45);
  EXPECT_FALSE(hinting());
  player.wait(0.1);
  EXPECT_TRUE(hinting());
}

TEST_P(ToolHints, StayAwayWhenTheToolIsTakenAgainOrTheLevelSaysSo) {
  player.down(home);
  player.move(home + Vec2{0, -50});
  player.up();
  player.wait(0.3);
  player.down(home);
  player.move(home + Vec2{0, -50});
  // The tool was taken again 0.3 seconds after the release, so this second runs well past the
  // moment when the hand was due.
  player.wait(1);
  EXPECT_FALSE(hinting()) << "taken again during the wait";

  player.up();
  bench().hintAgain = false;
  player.wait(0.7);
  player.down(home);
  player.move(home + Vec2{0, -50});
  player.up();
  player.wait(1);
  EXPECT_FALSE(hinting());
}

INSTANTIATE_TEST_SUITE_P(Ways, ToolHints,
                         testing::Values(Case{ToolHint::GivesWay::AtEachMove, false},
                                         Case{ToolHint::GivesWay::AtPick, true}));

}  // namespace
}  // namespace wrenfield
