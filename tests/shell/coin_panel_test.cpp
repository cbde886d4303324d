/*
 * Checks the panel with the coins, Home and Next, the pop-up that asks before a level is left, and
 * the hand that gives hints. The tests drive a simulated player and compare the recorded events,
 * the current scene and the globals `open_check` and `LEVELNO`. Many of them press two things
 * within a fraction of a second, because a button bounces before it acts and the level must not
 * end up paused or left twice.
 */
#include "shell/coin_panel.h"

#include "shell/game_state.h"
#include "shell/hand_indication.h"
#include "tests/support/player.h"

namespace wrenfield {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int anyLevel = 14;
constexpr Vec2 home{705, 956};
constexpr Vec2 next{499, 956};
constexpr Vec2 yes{132, 80};
constexpr Vec2 no{636, 80};

TEST(CoinPanel, EarnsTenCoinsALevelAndNeverReadsThemBack) {
  const TemporaryFolder data;
  // Each launch opens the level twice, for 10 + 10 = 20 coins. If the second launch read the 20 in
  // the shared folder, it would end with 40.
  for (int launch = 0; launch < 2; ++launch) {
    Player player(anyLevel, {.data = data.path()});
    player.game.level(anyLevel);
    EXPECT_THAT(stage().files.readData("settings.json"), testing::HasSubstr("\"TotalGameCoin\": 20"));
  }
}

TEST(CoinPanel, ShowsTheIconAdUnderABannerOf21PixelsOrMore) {
  const struct {
    int banner;
    const char* call;
  } cases[] = {{20, "ad\tshowIconAd\t0\t1920\t0\t0"}, {21, "ad\tshowIconAd\t39\t77\t143\t183"}};
  for (const auto& [banner, call] : cases) {
    Player player(anyLevel, {.window = {1080, 1920}, .bannerHeight = banner});
    EXPECT_THAT(player.events, Contains(call));
    EXPECT_EQ(player.sees("ad-icon.png"), banner == 21);
  }
}

TEST(CoinPanel, BackWaitsAtFirstNeverClosesThePopUpAndRestsAfterIt) {
  Player player(anyLevel);
  // The waits add up: Back is ignored 1.4 s into the level and works at 1.6 s. A press while the
  // pop-up is open leaves it open. After No, Back is ignored at 1.8 s and works at 2.1 s.
  const auto opensAfter = [&](double seconds) {
    player.wait(seconds);
    player.game.back();
    return player.sees("exit-popup_Vosk.png");
  };
  EXPECT_FALSE(opensAfter(1.4));
  EXPECT_TRUE(opensAfter(0.2));
  EXPECT_TRUE(opensAfter(5));
  player.tap(no);
  EXPECT_FALSE(opensAfter(1.8));
  EXPECT_TRUE(opensAfter(0.3));
}

TEST(ExitPopUp, HoldsTheLevelUntilNoOrYes) {
  Player player(anyLevel, {.bannerHeight = 64});
  const Vec2 tissue = player.waitFor("tissue_babyCareVosk.png");
  player.events.clear();
  player.tap(home);
  player.tap(home);
  player.wait(0.4);
  player.tap({tissue.x, tissue.y + 40});
  player.tap({387, 80});
  EXPECT_TRUE(stage().isPaused());
  player.tap(no);
  EXPECT_FALSE(stage().isPaused());
  // The exact list also proves what had no effect: the second tap on Home and the two taps made
  // during the pause left no event.
  EXPECT_THAT(player.events,
              ElementsAre("play\ttapbutton.mp3", "ad\tshowIconAd\t0\t1024\t0\t0", "ad\thideBanner",
                          "ad\tshowRectangleBanner\t1", "ad\tmoreApps", "ad\tshowIconAd\t29\t89\t100\t100",
                          "ad\tbannerAdTop", "ad\trectangleBannerHide"));

  player.tap(home);
  player.wait(0.4);
  player.tap(yes);
  EXPECT_EQ(player.game.scene().name(), "levelScreen");
  EXPECT_FALSE(stage().isPaused() || open_check);
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST(ExitPopUp, NeverOpensOnALevelThatIsLeaving) {
  for (const int frames : {0, 1, 20, 21, 22, 23, 24}) {
    Player player(anyLevel);
    // Brings the Next button without playing the level.
    player.find<coin_panal>().Enter_Next_Btn();
    player.wait(2);
    player.tap(next);
    player.wait(frames / 60.0);
    // Odd frame counts tap Home and even ones use the back key, at moments around the end of
    // Next's bounce.
    frames % 2 ? player.tap(home) : player.game.back();
    player.wait(1);
    // If the pop-up came first, No closes it so that the level can go on leaving.
    if (open_check) player.tap(no);
    player.wait(1);
    EXPECT_EQ(player.game.scene().name(), "loading_screen_complete") << frames;
    EXPECT_FALSE(stage().isPaused() || open_check) << frames;
  }
}

TEST(ExitPopUp, AfterYesTheLevelDoesNothingMore) {
  Player player(anyLevel);
  player.wait(2);
  player.game.back();
  // Due in less than one frame of 1/60 s, so a single further step of the level after Yes would
  // start the clip.
  player.game.scene().after(0.01, [] { sound().loop("crying_baby.mp3"); });
  player.tap(yes);
  EXPECT_EQ(player.game.scene().name(), "levelScreen");
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST(ExitPopUp, NextIsIgnoredWhileHomeBounces) {
  Player player(anyLevel);
  player.find<coin_panal>().Enter_Next_Btn();
  player.tap(home);
  // Falls within Home's bounce. Had it counted, `LEVELNO` would have moved on.
  player.tap(next);
  player.wait(1);
  player.tap(no);
  player.wait(1);
  EXPECT_EQ(LEVELNO, anyLevel);
}

TEST(ExitPopUp, BackDuringHomesBounceOpensItOnceAndNoReturnsToPlay) {
  for (const double intoTheBounce : {0.0, 0.1, 0.33}) {
    SCOPED_TRACE(intoTheBounce);
    Player player(anyLevel);
    player.wait(2);
    player.events.clear();
    player.tap(home);
    player.wait(intoTheBounce);
    player.game.back();
    player.wait(1);
    player.tap(no);
    player.wait(1);
    EXPECT_FALSE(stage().isPaused() || open_check);
    // The rectangle banner is shown when the pop-up opens, so its count is the number of openings.
    EXPECT_EQ(std::ranges::count(player.events, "ad\tshowRectangleBanner\t1"), 1);
  }
}

TEST(ExitPopUp, DrawsAndTakesTouchesAboveAnythingOfALevel) {
  Player player(anyLevel);
  player.game.scene().add<Button>("White_Screen_vosk.png", screenCentre, {.globalZ = 50});
  player.wait(2);
  player.game.back();
  EXPECT_NE(stage().capture().at(384, 100), Colour{});
  player.tap(no);
  EXPECT_FALSE(open_check);
}

TEST(HandIndication, MakesItsPassesAndHidingCancelsAHintThatWaits) {
  Player player(anyLevel);
  auto* layer = player.game.scene().add(std::make_unique<Hand_Indication>());
  layer->OneWayMove({100, 500}, {300, 500}, 0, 0.5, 1, 2);
  player.wait(2.5);
  // Halfway between 100 and 300, so the hand is in the middle of a pass; 1.1 s later its passes
  // are over.
  EXPECT_NEAR(player.placeOf("Hand_Indication.png").x, 200, 1);
  player.wait(1.1);
  EXPECT_FALSE(player.sees("Hand_Indication.png"));

  layer->TapEffect({100, 500}, 0.2, 1, -1, 0);
  player.wait(60);
  EXPECT_TRUE(player.sees("Hand_Indication.png"));
  layer->HideHand();
  // Hidden before the hint has had a frame to appear, so the hand must not turn up later.
  layer->TapEffect({100, 500}, 0.2, 1, -1, 0);
  layer->HideHand();
  player.wait(1);
  EXPECT_FALSE(player.sees("Hand_Indication.png"));
}

}  // namespace
}  // namespace wrenfield
