/*
 * Plays the princess's bath and checks tools that are picked, dropped or tapped at awkward
 * moments. The stages build on each other: a `playTo` function plays what comes before its stage,
 * so a test can start there. Lathering, rinsing and drying share `scrub`, which rubs until no clip
 * loops any more and asks a callback where to go next. The callbacks read the sprites' opacity to
 * find what is still to be done.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::IsEmpty;

constexpr int level = 4;
constexpr Vec2 tray{632, 72};
// Where the tool acts, measured from the finger. The finger goes to the target minus this offset:
// to paint (392, 157), it goes to (422, 177).
constexpr Vec2 bristles{-30, -20};
constexpr Vec2 water{-20, 130};
constexpr const char* brush = "use_brush_bath.png";
constexpr const char* shampoo = "thumb_shampoo_bath.png";
constexpr const char* soapBubble = "soap_bubble_bath.png";

// Counts any looping clip, not just that of the tool in hand, so another loop would keep `scrub`
// going.
bool isWorking() { return !sound().loopingClips().empty(); }

void followHintAndLook(Player& player, double seconds, const std::string& name) {
  player.followHint(princessHand);
  player.wait(seconds);
  player.look(name);
}

void carry(Player& player, const std::string& file, Vec2 to) { player.drag(player.waitFor(file), to); }

/// Takes the tool as hinted, and works on whichever part `next` names until the tool's clip ends.
void scrub(Player& player, const std::string& name, const std::function<Vec2()>& next) {
  player.carryAsHinted(princessHand);
  // The clip must already be looping when the tool has been carried to its work, or no round takes
  // place. The limit turns a tool that never finishes into an error instead of a test that hangs.
  for (int round = 1; isWorking(); ++round) {
    if (round > 400) throw std::runtime_error(name + " does not end");
    player.rub(next(), 20);
    if (round == 12) player.look(name);
  }
  player.up();
}

void lather(Player& player, const std::string& bubble) {
  scrub(player, "lathering", [&] {
    for (const auto& [sprite, box] : player.game.sprites()) {
      // A bubble below full opacity still needs lathering. Once there is none left, the tool waits
      // over the tray for its clip to end.
      if (sprite->file() == bubble && sprite->opacity() < 255) return sprite->position();
    }
    return tray;
  });
}

void rinse(Player& player, const std::vector<std::string>& files, Vec2 tip = water) {
  scrub(player, "clearing", [&] {
    for (const std::string& file : files) {
      for (const auto& [sprite, box] : player.sightings(file)) {
        // Sprites faded to an opacity of 10 or less count as gone. The finger's height is kept at
        // 5 or more: for a bubble at y = 100, the water would need it at -30, below the screen.
        if (sprite->opacity() > 10)
          return Vec2{sprite->position().x - tip.x, std::max(5.0, sprite->position().y - tip.y)};
      }
    }
    return tray;
  });
}

// The empty offset puts the finger on the drops themselves.
void dry(Player& player) { rinse(player, {"drope_1_bath.png", "drope_2_bath.png"}, {}); }

void takeOffAccessories(Player& player) {
  followHintAndLook(player, 1, "crown-off");
  carry(player, "2_use_bath.png", tray);
  player.wait(0.7);
  carry(player, "3_use_bath.png", tray);
  player.wait(0.9);
  player.look("accessories-off");
}

void playToTheShampoo(Player& player) {
  takeOffAccessories(player);
  followHintAndLook(player, 1.3, "petals");
  player.followHint(princessHand);
  player.followHint(princessHand);
  followHintAndLook(player, 1.5, "spraying");
}

void pourShampoo(Player& player) {
  followHintAndLook(player, 1.3, "shampoo");
  // The hint led to the first mark. For the other two, the indicator shows the place, and the
  // finger goes 100 below it.
  for (int mark = 2; mark <= 3; ++mark)
    carry(player, shampoo, player.placeOf("Quenby_indicator.png") - Vec2{0, 100});
}

void playToTheSoap(Player& player) {
  playToTheShampoo(player);
  pourShampoo(player);
  lather(player, "shampoo_bubble_bath.png");
  rinse(player, {"shampoo_bubble_bath.png"});
}

void playToTheFacePack(Player& player) {
  playToTheSoap(player);
  lather(player, soapBubble);
  rinse(player, {soapBubble});
  dry(player);
}

void mixFacePack(Player& player) {
  followHintAndLook(player, 1.4, "sandalwood");
  for (const char* jar : {"rose_bottle_thumb_bath.png", "clay_bowl_thumb_bath.png"}) {
    player.wait(1.4);
    carry(player, jar, {395, 346});
    player.wait(1.3);
    player.look("pouring");
  }
  const Vec2 spoon = player.waitFor("spoon-btn_Massage_View_Vosk.png");
  player.look("spoon");
  // The spoon is held through both rubs, so the look between them catches it stirring.
  player.down(spoon);
  player.rub({385, 444}, 50);
  player.look("stirring");
  player.rub({385, 444}, 48);
  player.up();
  player.look("stirred");
}

void playToTheBrush(Player& player) {
  playToTheFacePack(player);
  player.tapAsHinted(princessHand);
  mixFacePack(player);
}

void paint(Player& player, Vec2 spot) {
  // Gives the brush time to come home from the zone before.
  player.wait(0.7);
  player.down(player.waitFor(brush));
  player.rub(spot - bristles, 250);
  player.up();
}

void play(Player& player) {
  playToTheBrush(player);
  // The hint leads to the first of the five zones; the loop below paints the other four.
  player.rub(player.carryAsHinted(princessHand), 250);
  player.up();
  for (const Vec2 zone : {Vec2{392, 157}, {229, 217}, {568, 251}, {397, 570}}) paint(player, zone);
  player.wait(0.9);
  player.look("painted");
  for (int glance = 1; glance <= 2; ++glance) {
    player.wait(2.2);
    player.look("clock");
  }

  std::vector<std::string> zones;
  for (int zone = 1; zone <= 5; ++zone) zones.push_back(numbered("applied_cream_%d_bath.png", zone));
  rinse(player, zones);
  dry(player);
  const Vec2 towel = player.waitFor("head_towel_thumb_bath.png");
  player.look("head-towel");
  player.drag(towel, {420, 710});
}

const bool registered = registerWalkthrough({level, "PrincessBath", play});

TEST(PrincessBath, NoAccessoryIsPickedBeforeTheTrayComes) {
  Player player(level);
  player.down({396, 754});
  player.wait(0.5);
  EXPECT_TRUE(player.sees("1_use_bath.png"));
  player.up();
  takeOffAccessories(player);
  player.waitFor("plate_bath.png");
}

TEST(PrincessBath, AnAccessoryPickedAgainOnItsWayBackStaysOff) {
  Player player(level);
  player.wait(1.5);
  player.tap({396, 754});
  // The tap has just let the crown go, so this press catches it on its way back. The clip heard
  // once at the end belongs to the tap; the second release is over the tray and must not send the
  // crown back.
  player.down({396, 754});
  player.glide(tray);
  player.up();
  player.wait(1);
  EXPECT_FALSE(player.sees("1_use_bath.png"));
  EXPECT_THAT(player.placeOf("1_thumb_bath.png"), IsNear(622, 111));
  EXPECT_EQ(player.heard("tool_fly_back copy.mp3"), 1);
}

TEST(PrincessBath, APlateTappedInFlightStillComesHome) {
  Player player(level);
  takeOffAccessories(player);
  carry(player, "plate_bath.png", {150, 200});
  // The plate was dropped away from its place and is now flying home; the tap must not stop it
  // there.
  player.wait(0.1);
  player.tap(player.placeOf("plate_bath.png"));
  EXPECT_THAT(player.waitFor("plate_bath.png"), IsNear(tray.x, tray.y));
}

TEST(PrincessBath, ShampooCanBePickedOnItsWayBackButNotAfterTheLastMark) {
  Player player(level);
  playToTheShampoo(player);
  const Vec2 home = player.waitFor(shampoo);
  // The wait of 3.55 s ends while the bottle is returning from a mark, so the next press catches
  // it in flight. It must then stand upright at its home, not where it was caught. After the third
  // mark, a press there finds nothing to pick.
  for (const Vec2 finger : {Vec2{276, 392}, {390, 627}, {520, 463}}) {
    player.down(home);
    player.wait(0.6);
    ASSERT_THAT(player.placeOf("use_shampoo_1_bath.png"), IsNear(home.x, home.y));
    EXPECT_EQ(player.sightings("use_shampoo_1_bath.png").front().sprite->rotation(), 0);
    EXPECT_FALSE(player.sees(shampoo));
    player.move(finger);
    player.up();
    player.wait(3.55);
  }
  player.wait(0.5);
  player.down(home);
  player.wait(3);
  EXPECT_FALSE(player.sees("use_shampoo_1_bath.png"));
}

TEST(PrincessBath, TheShowerEndsThoughTheSoapMissedABubble) {
  Player player(level);
  playToTheSoap(player);
  player.down(player.waitFor("soap_thumb_bath.png"));
  // From this far to the right, the soap reaches every bubble but the lowest on the left.
  for (int y = 450; y > 50; y -= 50) {
    // The rows run from y = 450 down to 100. The five above 240 begin at x = 260, the three lower
    // ones at 320, which spares the bubble on the left.
    for (int x = y > 240 ? 260 : 320; x < 620; x += 60) player.rub({x, y}, 84);
  }
  player.up();
  // Guards the set-up: with another count, the shower would not be facing the case that this test
  // is about.
  ASSERT_EQ(player.sightings(soapBubble).size(), 39);

  rinse(player, {soapBubble});
  player.waitFor("towel_thumb_bath.png");
}

TEST(PrincessBath, TheBowlTappedAsItSlidesInOpensInTheMiddle) {
  Player player(level);
  playToTheFacePack(player);
  // Waits just until the bowl can be seen, so that the tap comes while it is still sliding.
  player.waitUntil("the bowl", [&] { return player.sees("main_bowl_front_bath.png"); });
  player.wait(0.2);
  player.tap(player.placeOf("main_bowl_front_bath.png"));
  player.wait(2);
  EXPECT_THAT(player.placeOf("main_bowl_front_bath.png"), IsNear(376, 349));
  EXPECT_THAT(player.placeOf("main_bowl_back_bath.png"), IsNear(375, 346));
  EXPECT_FALSE(player.sees("tray_princess.png"));
}

TEST(PrincessBath, TheBrushComesHomeFromTwoZonesAtOnceAndRestsWhileTheClockRuns) {
  Player player(level);
  playToTheBrush(player);
  // This spot lies between two zones and one stroke covers both, which is why three zones are left
  // for the loop below.
  paint(player, {285, 190});
  ASSERT_TRUE(player.sees("applied_cream_1_bath.png") && player.sees("applied_cream_2_bath.png"));
  const Vec2 home = player.waitFor(brush);
  EXPECT_THAT(home, IsNear(675, 164));

  for (const Vec2 zone : {Vec2{396, 396}, {568, 251}, {397, 570}}) paint(player, zone);
  player.wait(0.7);
  // The press stays down where the brush rests. The clock must run its course with no progress bar
  // and no working clip, which shows that the brush was not picked.
  player.down(home);
  player.wait(3);
  EXPECT_TRUE(player.sees("final_clock_princess.png"));
  EXPECT_FALSE(player.sees("progressbar1.png"));
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
  player.wait(3.5);
  EXPECT_FALSE(player.sees("final_clock_princess.png"));
}

}  // namespace
}  // namespace wrenfield
