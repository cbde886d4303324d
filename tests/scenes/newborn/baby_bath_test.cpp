/*
 * Plays level 13, whose bath view leads by its own Next button into a massage view within the same
 * level. play bathes the baby, presses that button, then follows each cream or oil with a massage,
 * cooking the herbal oil before the last one. The helpers take places from hints and sprites as
 * they go, so the steps before them must have run. The BabyBath tests start with the bath, while
 * the BabyMassage tests skip it by setting the view before the level is opened.
 */
#include "shell/game_state.h"
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::IsEmpty;

constexpr int level = 13;
constexpr const char* gel = "buble-bottle-btn_bath_vosk.png";
constexpr const char* gelInHand = "buble-bottle-use-1_Bath_View_Vosk.png";
constexpr const char* grip = "massage-hand-panel-up_Massage_View_Vosk.png";
constexpr const char* leftHand = "hand_1_Massage_View_Vosk.png";

float progress(Player& player) { return player.find<Bar>().percentage(); }

void followHintAndWatch(Player& player, double seconds, const std::string& name) {
  player.followHint();
  player.wait(seconds);
  player.look(name);
}

void fillTub(Player& player) {
  player.tapAsHinted();
  player.wait(3);
  player.look("filling");
  player.tapAsHinted();
}

// Makes three hits: the hinted one, then one at each place in the loop. The bottle is waited for
// anew before each press.
void squirtGel(Player& player) {
  followHintAndWatch(player, 0.3, "gel");
  for (const Vec2 finger : {Vec2{258, 281}, Vec2{630, 382}}) {
    player.wait(2);
    player.down(player.waitFor(gel));
    player.move(finger);
    player.up();
  }
}

void washHead(Player& player, const std::string& name) {
  player.carryAsHinted();
  // Sweeps between x 230 and 540 while the height steps through 780, 635 and 490, so six passes
  // reach each of the six points once. If the bar does not fill, the loop ends at pass 200, where
  // ASSERT_LT leaves just this function and the caller goes on.
  for (int pass = 0; progress(player) < 100; ++pass) {
    ASSERT_LT(pass, 200) << name;
    const double height = 780 - 145 * (pass % 3);
    player.glide({pass % 2 ? 540 : 230, height});
    if (pass == 8) player.look(name);
  }
  player.up();
}

void bathe(Player& player) {
  fillTub(player);
  squirtGel(player);
  washHead(player, "soap");
  washHead(player, "shower");
  player.waitFor("towel-btn_Bath_View_Vosk.png");
  player.waitUntil("drops to dry", [&] { return player.sees("water-drop_Bath_View_Vosk.png"); });
  player.look("wet");
  washHead(player, "towel");
}

void massage(Player& player) {
  // The first glide covers 100 and the seven after it 200 each, from 100 below the start to 100
  // above it and back: 1500 in all.
  const Vec2 start = player.watchHint().from;
  player.down(start);
  player.glide(start + Vec2{0, 100});
  player.look("massage");
  for (int pass = 0; pass < 7; ++pass) player.glide(start + Vec2{0, pass % 2 ? 100 : -100});
  player.up();
}

void cookOil(Player& player) {
  player.tapAsHinted();
  player.tapAsHinted();
  player.followHint();
  followHintAndWatch(player, 2, "sesame-oil");
  followHintAndWatch(player, 0.8, "fenugreek");
  followHintAndWatch(player, 0.8, "powder");
  const Vec2 bowl = player.carryAsHinted();
  player.rub(bowl, 120);
  player.look("stirring");
  player.rub(bowl, 120);
  player.up();
  player.wait(2.3);
  player.tapAsHinted();
}

void play(Player& player) {
  bathe(player);
  const Vec2 button = player.waitFor("next.png");
  player.wait(1.5);
  player.look("bathed");
  player.tap(button);

  followHintAndWatch(player, 0.4, "cream");
  massage(player);
  followHintAndWatch(player, 0.6, "head-oil");
  massage(player);
  cookOil(player);
  followHintAndWatch(player, 0.5, "herbal-oil");
  massage(player);
}

const bool registered = registerWalkthrough({level, "Baby_Bath_And_Massage", play});

void startFirstMassage(Player& player) {
  // Has to be set before the level is opened, which then starts with the massage instead of the
  // bath.
  BathAndMassageViewManage = BabyBathView::Massage;
  player.game.level(level);
  player.followHint();
}

TEST(BabyBath, GelIsHintedOnlyUntilItsFirstHitAndRingsMarkWhatIsLeft) {
  Player player(level);
  fillTub(player);
  const Vec2 bottle = player.waitFor(gel);
  // This throw misses, so the hint must still be there to follow. After the first hit it is gone,
  // and two rings show while the bottle is held.
  player.drag(bottle, {700, 60});
  player.followHint();
  player.wait(2.1);

  player.down(bottle);
  player.wait(0.1);
  EXPECT_EQ(player.sightings("Back_circle_ring.png").size(), 2u);
  player.up();
  player.wait(0.7);
  EXPECT_FALSE(player.sees("Back_circle_ring.png") || player.sees(usualHand.file));
}

TEST(BabyBath, GelCannotBePickedAfterItsThirdHit) {
  Player player(level);
  fillTub(player);
  squirtGel(player);
  player.wait(1.9);
  for (int tap = 0; tap < 10; ++tap) {
    player.down({615, 135});
    EXPECT_FALSE(player.sees(gelInHand));
    player.up();
  }
  player.waitFor("soap-btn_bathViewVosk.png");
}

TEST(BabyBath, TheButtonAfterTheBathOpensOneMassageAndNeverTheNextLevel) {
  for (const double hesitation : {0.0, 2.0}) {
    SCOPED_TRACE(hesitation);
    Player player(level);
    bathe(player);
    const Vec2 button = player.waitFor("next.png");
    player.wait(hesitation);
    const int coins = Total_Coin;
    // Two touches arrive before the next frame.
    for (int touch = 0; touch < 2; ++touch) player.game.scene().onTouchBegan({button, button, button});
    // Two touches, one reward: a second touch let through would make it 20.
    EXPECT_EQ(Total_Coin, coins + 10);

    player.waitFor("cream-btn_massage_View_Vosk.png");
    EXPECT_EQ(LEVELNO, level);
    EXPECT_EQ(player.heard("cheer.mp3"), hesitation > 1 ? 1 : 0);
    EXPECT_FALSE(player.sees("next.png"));
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
  }
}

TEST(BabyMassage, QuickTouchesOnTheArrivingGripLeaveEverythingInItsPlace) {
  Player player;
  startFirstMassage(player);
  // Catches the grip while it is still sliding in, short of its resting place at x 69.
  player.waitUntil("the grip", [&] { return player.sees(grip) && player.placeOf(grip).x > 10; });
  for (int touch = 0; touch < 2; ++touch) {
    player.down({30, 345});
    player.move({32, 345});
    player.up();
  }
  player.wait(1);
  EXPECT_THAT(player.placeOf("progressbar1.png"), IsNear(733, 512));
  EXPECT_THAT(player.placeOf(grip), IsNear(69, 345));
  EXPECT_THAT(player.placeOf(leftHand), IsNear(339, 282));
}

TEST(BabyMassage, Takes238StrokesAndNoneCountsBeyondTheTrack) {
  Player player;
  startFirstMassage(player);
  player.down(player.waitFor(grip));
  player.rub({69, 600}, 50);
  EXPECT_EQ(progress(player), 0);
  EXPECT_THAT(player.placeOf(grip), IsNear(69, 485));

  // The 50 strokes beyond the track, where the grip stops at 485, added nothing, so 238 are still
  // to come. These 237 leave the bar under 97, and the one move after the next press has to fill
  // it.
  player.rub({69, 300}, 237);
  player.up();
  EXPECT_LT(progress(player), 97);
  player.down(player.placeOf(grip));
  player.move({69, 400});
  EXPECT_EQ(progress(player), 100);
}

}  // namespace
}  // namespace wrenfield
