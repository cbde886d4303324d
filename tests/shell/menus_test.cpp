/*
 * Follows the screens outside the levels: launch, title, level map and the counter between levels.
 * The tests compare the recorded advertising and scene events in order, since an advertisement has
 * to be shown or hidden at the right change of scene. Others check how long a screen ignores taps,
 * how it makes room for a banner, and that time in the background does not count.
 */
#include "shell/between_levels_screen.h"
#include "shell/game_state.h"
#include "shell/level_map.h"
#include "shell/title_screen.h"
#include "tests/support/player.h"

namespace wrenfield {
namespace {

using testing::ElementsAre;

// Works on a copy, so `player.events` keeps its music and clips for later checks.
std::vector<std::string> scenesAndAds(const Player& player) {
  auto events = player.events;
  std::erase_if(events,
                [](const auto& event) { return !event.starts_with("ad") && !event.starts_with("scene"); });
  return events;
}

TEST(Menus, LeadFromLaunchToALevelWithTheirAdvertisingInOrder) {
  Player player;
  player.wait(7.5);
  player.tap({657, 405});
  EXPECT_EQ(player.find<Bar>().percentage(), 100);
  player.wait(1.1);
  player.tap({657, 228});
  player.tap({657, 405});
  player.wait(2.4);
  // Comes too early and must leave the title screen in place; the same tap 0.1 s later opens the
  // map.
  player.tap({511, 605});
  EXPECT_EQ(player.game.scene().name(), "mainScreen");
  player.wait(0.1);
  player.tap({511, 605});
  player.wait(5);
  player.tap({694, 66});
  player.wait(4.5);
  player.tap({667, 452});

  EXPECT_THAT(scenesAndAds(player),
              ElementsAre("ad\tbannerAdTop", "scene\tlodingscreen", "ad\tmoreApps", "ad\tShowAlertAD",
                          "scene\tmainScreen", "scene\tlevelScreen", "ad\tinterstitialAd",
                          "ad\tshowIconAd\t0\t1024\t0\t0", "scene\tBaby_Care_View"));
  EXPECT_EQ(std::ranges::count(player.events, "music\tZP_BGM.mp3"), 1);
  EXPECT_EQ(LEVELNO, 14);
}

TEST(LevelMap, IgnoresAllButMoreGamesWhileAPageArrives) {
  Player player;
  // Set to the other value first, so that the check shows the map resetting it.
  BathAndMassageViewManage = BabyBathView::Massage;
  stage().replaceScene(levelScreen::createScene());
  EXPECT_EQ(BathAndMassageViewManage, BabyBathView::Bath);

  // How long the taps are locked on arrival and after the first two page turns. The three taps
  // come 0.2 s before the end, and the last one, just after it, turns the page and starts the next
  // lock.
  for (const double secondsLocked : {5.0, 4.5, 5.0}) {
    player.wait(secondsLocked - 0.2);
    player.events.clear();
    for (const Vec2 place : {Vec2{381, 530}, Vec2{694, 66}, Vec2{68, 61}}) player.tap(place);
    EXPECT_THAT(player.events, ElementsAre("play\tbring2.mp3", "ad\tmoreApps"));
    player.wait(0.2);
    player.tap({694, 66});
    EXPECT_EQ(player.heard("button_press.mp3"), 1);
  }
  player.wait(5);
  EXPECT_FALSE(player.sees("baby_showerlevel_1.png"));
  EXPECT_THAT(player.placeOf("baby_showerlevel_9.png"), IsNear(382, 551));
  // Whole turns count as upright: 720 degrees leave 0.
  EXPECT_EQ(std::fmod(player.sightings("baby_showerlevel_9.png").front().sprite->rotation(), 360), 0);
}

TEST(BetweenLevels, CountsToAHundredAndThenOpensTheLevel) {
  Player player;
  LEVELNO = 14;
  player.events.clear();
  stage().replaceScene(loading_screen_complete::createScene());
  const struct {
    // The waits add up, so the readings are taken 0.75, 0.85, 4.95 and 11.25 s after the start.
    double wait;
    const char* text;
  } readings[] = {{0.75, "0%"}, {0.1, "  1%"}, {4.1, " 42%"}, {6.3, "100%"}};
  for (const auto& [wait, text] : readings) {
    player.wait(wait);
    EXPECT_EQ(player.find<Label>().text(), text);
  }
  player.wait(0.1);
  EXPECT_THAT(scenesAndAds(player),
              ElementsAre("ad\thideBanner", "ad\tshowRectangleBanner\t1", "ad\tshowIconAd\t0\t1024\t0\t0",
                          "scene\tloading_screen_complete", "ad\trectangleBannerHide", "ad\tinterstitialAd",
                          "ad\tbannerAdTop", "ad\tshowIconAd\t0\t1024\t0\t0", "scene\tBaby_Care_View"));
}

TEST(BannerFit, SqueezesAScreenOnceAsSoonAsThereIsABanner) {
  Player player({.window = {1000, 2000}});
  stage().replaceScene(mainScreen::createScene());
  player.wait(3.5);
  EXPECT_EQ(player.game.scene().box(), (Rect{{}, designSize}));

  // Both heights must give the same box, 0.95 * 1024 = 972.8 high: the larger banner does not
  // squeeze the screen again.
  for (const int banner : {100, 400}) {
    player.game.sdk().bannerHeight = banner;
    player.wait(1);
    EXPECT_NEAR(player.game.scene().box().bottom(), 0, 1e-3);
    EXPECT_NEAR(player.game.scene().box().top(), 0.95 * 1024, 1e-3);
  }
  player.game.tap({700, 880});
  EXPECT_EQ(player.events.back(), "ad\tmoreApps");
}

TEST(Background, StopsTheGameWhereItStands) {
  Player player;
  Application::current()->onEnterBackground();
  player.wait(20);
  Application::current()->onEnterForeground();
  player.wait(3);
  // The 20 s in the background are not counted; the bar stands where 3 s of running bring it.
  EXPECT_EQ(player.find<Bar>().percentage(), 10);
}

}  // namespace
}  // namespace wrenfield
