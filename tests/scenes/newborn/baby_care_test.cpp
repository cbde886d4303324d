/*
 * Plays level 14: care for the skin, medicine, then dressing down to the two socks. playToTheSocks
 * chains these parts in the order the level asks for them, and play adds the socks and the last
 * hints. Several helpers take their target from the arrow's place at that moment, so they cannot
 * run ahead of their turn. The tests add releases, late touches and double touches that the
 * walkthrough does not make.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int level = 14;
constexpr Pointer arrow{"arow.png", {0, -42}};

// Makes 120 + 125 = 245 strokes in one hold, the number the crying test finds to be just enough.
void rubAsHinted(Player& player) {
  const Vec2 spot = player.carryAsHinted();
  player.rub(spot, 120);
  player.look("rubbing");
  player.rub(spot, 125);
  player.up();
}

void followHintAndLook(Player& player, double seconds, const std::string& name) {
  player.followHint();
  player.wait(seconds);
  player.look(name);
}

void catchFlies(Player& player) {
  // The flies may not have come in yet, so a view without them does not end the loop by itself; a
  // catch must have been heard too.
  while (player.sees("fly_ani_1_babyCareVosk.png") || player.sees("fly_ani_2_babyCareVosk.png") ||
         !player.heard("fly_catch.mp3")) {
    const Vec2 spray = player.waitFor("spray_thumb_babyCareVosk.png");
    player.drag(spray, player.placeOf(arrow.file) + Vec2{132, -171});
    if (player.heard("fly_catch.mp3") == 1) player.look("spraying");
    player.wait(2);
  }
}

void careForSkin(Player& player) {
  rubAsHinted(player);
  catchFlies(player);
  followHintAndLook(player, 0.6, "creaming");
  player.down(player.waitFor("cream_thumb_babyCareVosk.png"));
  player.glide({364, 188});
  player.glide({479, 312});
  player.up();
  followHintAndLook(player, 2.2, "powdering");
  rubAsHinted(player);
  rubAsHinted(player);
}

void giveMedicine(Player& player) {
  player.tapAsHinted(arrow);
  player.tapAsHinted(arrow);
  followHintAndLook(player, 1.2, "honey");
  player.followHint();
  for (int bottle = 1; bottle <= 2; ++bottle) {
    player.tapAsHinted(arrow);
    player.followHint();
    followHintAndLook(player, 0.6, "stirring-in");
    player.followHint();
  }
  for (int spoonful = 1; spoonful <= 2; ++spoonful) {
    player.tapAsHinted(arrow);
    followHintAndLook(player, 0.1, "syrup");
  }
}

void dress(Player& player) {
  player.followHint();
  for (int tap = 1; tap <= 3; ++tap) player.tapAsHinted(arrow);
  player.tap(player.waitFor("socks_thumb_1_babyCareVosk.png"));
  player.wait(1);
}

void putOnSock(Player& player, int number) {
  player.down(player.placeOf(numbered("socks_thumb_%d_babyCareVosk.png", number)));
  player.wait(0.1);
  player.look("sock");
  // The arrow is looked up after the sock has been taken, as it then points to the leg for this
  // sock.
  player.glide(player.placeOf(arrow.file));
  player.up();
  player.wait(0.6);
}

void playToTheSocks(Player& player) {
  careForSkin(player);
  giveMedicine(player);
  dress(player);
}

void play(Player& player) {
  playToTheSocks(player);
  putOnSock(player, 2);
  putOnSock(player, 1);
  player.followHint();
  player.followHint();
}

const bool registered = registerWalkthrough({level, "Baby_Care_View", play});

TEST(BabyCare, SheCriesUntilTheLastOf245StrokesAndWorkOutlastsARelease) {
  Player player(level);
  // 200 + 44 = 244, one stroke short, with releases that must not cost any progress.
  for (const int strokes : {200, 44}) {
    player.down(player.waitFor("tissue_babyCareVosk.png"));
    player.rub({410, 409}, strokes);
    player.up();
  }
  EXPECT_THAT(sound().loopingClips(), ElementsAre("crying_baby.mp3"));
  EXPECT_EQ(player.find<Skeleton>().animation(), "cry");

  player.down(player.waitFor("tissue_babyCareVosk.png"));
  player.rub({410, 409}, 1);
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
  EXPECT_EQ(player.find<Skeleton>().animation(), "happy");
  EXPECT_EQ(player.find<Bar>().percentage(), 100);
}

TEST(BabyCare, CreamPickedAgainOnItsWayBackStaysInTheHand) {
  Player player(level);
  rubAsHinted(player);
  catchFlies(player);
  const Vec2 cream = player.waitFor("cream_thumb_babyCareVosk.png");
  player.down(cream);
  player.move({479, 312});
  player.up();
  player.wait(1.25);
  // Pressed at its place on the tray 1.25 s after the release, while it is still on its way back.
  // The rest of that flight must not take it out of the hand again.
  player.down(cream);
  player.wait(1);
  EXPECT_THAT(player.placeOf("cream_use_babyCareVosk.png"), IsNear(cream.x, cream.y));
  EXPECT_FALSE(player.sees("cream_thumb_babyCareVosk.png"));
}

TEST(BabyCare, ATouchOnBothSocksTakesOneAndOnlyItsOwnLegWillDo) {
  Player player(level);
  playToTheSocks(player);
  // Both boxes are looked up afresh at each call, so they follow the socks as they move. at(0)
  // throws if the sock is not on show.
  const auto first = [&] { return player.sightings("socks_thumb_1_babyCareVosk.png").at(0).box; };
  const auto second = [&] { return player.sightings("socks_thumb_2_babyCareVosk.png").at(0).box; };

  // The second sock is let go on top of the first, and touched before it has flown off.
  const Vec2 onBoth{124, 106};
  player.drag({224, 108}, onBoth);
  ASSERT_TRUE(first().contains(onBoth) && second().contains(onBoth));
  player.down(onBoth);
  player.move({497, 422});
  player.wait(1);
  EXPECT_THAT(first().centre(), IsNear(497, 422));
  EXPECT_THAT(second().centre(), IsNear(224, 108));
  player.up();
  player.wait(1);
  // The first sock was let go away from its own leg, so neither popup may be there.
  EXPECT_FALSE(player.sees("popup_Vosk_1.png") || player.sees("popup_Vosk_2.png"));

  // The other order from play: either sock may go on first.
  putOnSock(player, 1);
  putOnSock(player, 2);
  EXPECT_TRUE(player.sees("BabyCare_socks_Vosk_1.png"));
}

}  // namespace
}  // namespace wrenfield
