/*
 * Plays level 12, in which three meals come in a fixed order: apple, milk, then avocado with
 * banana. Each is prepared, fed and followed by wiping the mouth. The helpers nest, so mashAvocado
 * plays the level from its start through both earlier meals; it needs a fresh level and must not
 * follow a helper that has already played those steps. The tests stop the chain where they need
 * it, then touch too early, too late or in the wrong place.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::IsEmpty;

constexpr int level = 12;
constexpr Vec2 mouth{419, 404};
constexpr Vec2 spoonPlace{466, 297};
constexpr const char* spoon = "spoon_babyEatingVosk.png";
constexpr const char* dirt = "mouth_dirt_babyEatingVosk.png";
constexpr const char* scoopClip = "dallan_garden_shovel_hit_after_covering_sand.mp3";

void lookAfter(Player& player, double seconds, const std::string& name) {
  player.wait(seconds);
  player.look(name);
}

// Makes 3 x 60 + 65 = 245 strokes in a single hold. The last 65 finish the mash, so the pictures
// are taken before them.
void mash(Player& player) {
  const Vec2 spot = player.carryAsHinted();
  for (int picture = 1; picture <= 3; ++picture) {
    player.rub(spot, 60);
    player.look("mashing");
  }
  player.rub(spot, 65);
  player.up();
}

void wipe(Player& player) {
  const Vec2 spot = player.carryAsHinted();
  player.rub(spot, 100);
  player.look("wiping");
  player.rub(spot, 145);
  player.up();
}

// The hint brings over one half; the half named here is then dragged without waiting for a hint of
// its own.
void addHalves(Player& player, const char* firstHalf, Vec2 vessel) {
  player.followHint();
  player.wait(0.6);
  player.drag(player.placeOf(firstHalf), vessel);
}

// The hinted tap dips the spoon, and a second hint then shows where to press it. The move goes
// straight to the mouth instead of along that hint's path.
void feedSpoonful(Player& player) {
  player.tapAsHinted();
  player.down(player.watchHint().from);
  player.move(mouth);
  player.up();
  lookAfter(player, 0.2, "spoonful");
}

void feedTwoSpoonfuls(Player& player) {
  feedSpoonful(player);
  feedSpoonful(player);
}

// meal is the number in the button's file, 2 for the milk and 3 for the avocado. The apple does
// not pass through here, as boilApple starts it by its hint.
void choose(Player& player, int meal) {
  player.wait(2.1);
  player.tap(player.placeOf(numbered("btn_eatingViewVosk_%d.png", meal)));
}

void boilApple(Player& player) {
  player.tapAsHinted();
  player.followHint();
  lookAfter(player, 1.4, "apple-cut");
  player.tapAsHinted();
  player.followHint();
  addHalves(player, "apple_cutParteating_view_baby_1.png", {499, 616});
  player.followHint();
  lookAfter(player, 1.4, "water");
  lookAfter(player, 4, "clock");
  player.tapAsHinted();
}

void cookApple(Player& player) {
  boilApple(player);
  mash(player);
  lookAfter(player, 4, "cooling");
}

void eatApple(Player& player) {
  cookApple(player);
  feedTwoSpoonfuls(player);
  wipe(player);
}

void makeMilk(Player& player) {
  choose(player, 2);
  player.tapAsHinted();
  player.followHint();
  lookAfter(player, 1, "milk");
  player.tapAsHinted();
  player.followHint();
  player.followHint();
  lookAfter(player, 0.4, "powder");
  player.followHint();
  player.followHint();
  player.tapAsHinted();
  lookAfter(player, 0.5, "shaking");
}

void drinkMilk(Player& player) {
  player.followHint();
  lookAfter(player, 0.5, "drinking");
  wipe(player);
}

void cutAvocadoAndBanana(Player& player) {
  eatApple(player);
  makeMilk(player);
  drinkMilk(player);
  choose(player, 3);
  player.followHint();
  player.followHint();
  lookAfter(player, 0.6, "seed");
  for (int peel = 1; peel <= 4; ++peel) player.tapAsHinted();
  lookAfter(player, 1, "peeled");
  player.followHint();
}

void mashAvocado(Player& player) {
  cutAvocadoAndBanana(player);
  addHalves(player, "avacado_in_bowl_babyEatingVosk_1.png", {387, 436});
  mash(player);
  player.followHint();
  lookAfter(player, 1.3, "milk");
}

void play(Player& player) {
  mashAvocado(player);
  feedTwoSpoonfuls(player);
  wipe(player);
}

const bool registered = registerWalkthrough({level, "Baby_Eating_View", play});

TEST(BabyEating, OnlyTheMealWhoseTurnItIsCanBeStarted) {
  Player player(level);
  player.tap({81, 681});
  player.wait(1.1);
  // The tap before came too early for the first button, and these two are on meals whose turn has
  // not come, so no touch may sound.
  player.tap({81, 530});
  player.tap({81, 377});
  EXPECT_EQ(player.heard("button_touch.mp3"), 0);

  player.tap({81, 681});
  player.tap({81, 681});
  player.wait(1);
  EXPECT_EQ(player.heard("open_the_popup 2.mp3"), 1);
}

TEST(BabyEating, MashingTakes245StrokesOutlastsAReleaseAndSpacesItsClip) {
  Player player(level);
  boilApple(player);
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
  const auto mashFor = [&](int strokes) {
    player.down(player.waitFor("mesh_tool_babaEatingVosk.png"));
    player.rub({287, 366}, strokes);
    player.up();
  };
  // 126 strokes may play the clip just twice. With the next 118 they make 244, which shows the
  // last picture but brings neither fan nor spoon; mashFor(1) adds the 245th.
  mashFor(126);
  EXPECT_TRUE(player.sees("boil_apple_2_babyEatingVosk.png"));
  EXPECT_EQ(player.heard("mix.mp3"), 2);
  mashFor(118);
  player.wait(3.5);
  EXPECT_TRUE(player.sees("boil_apple_4_babyEatingVosk.png"));
  EXPECT_FALSE(player.sees("fan_ani_1_babyEatingVosk.png") || player.sees(spoon));
  mashFor(1);
  player.waitFor(spoon);
}

TEST(BabyEating, TheSpoonNeverComesBackAfterItsMeal) {
  const struct {
    void (*prepare)(Player&);
    // How many more dips the touches on the spoon's place may cause once both spoonfuls are eaten:
    // none after the apple, one after the avocado. In neither case may another spoonful follow.
    int extraDips;
  } meals[] = {{cookApple, 0}, {mashAvocado, 1}};
  for (const auto& [prepare, extraDips] : meals) {
    Player player(level);
    prepare(player);
    feedTwoSpoonfuls(player);
    const int dips = player.heard(scoopClip);
    const int spoonfuls = player.heard("drink_syrup.mp3");
    player.wait(1.6);
    player.tap(spoonPlace);
    for (int attempt = 1; attempt <= 2; ++attempt) {
      player.wait(2.5);
      player.drag(spoonPlace, mouth);
    }
    EXPECT_EQ(player.heard(scoopClip), dips + extraDips);
    EXPECT_EQ(player.heard("drink_syrup.mp3"), spoonfuls);
    wipe(player);
    EXPECT_FALSE(player.sees(spoon) || player.sees(dirt));
  }
}

TEST(BabyEating, TheSpoonIsCarriedInFrontOfTheBowlAndLiesInItAgainAfterARelease) {
  // Compares places in the list of sprites, where a later one is drawn in front. Both files must
  // be on show, since one that is not found gives the end of the list and would count as
  // frontmost. The list is kept in a variable because the iterators point into it.
  const auto inFront = [](Player& player) {
    const auto sprites = player.game.sprites();
    const auto drawn = [&](const char* file) {
      return std::ranges::find_if(sprites,
                                  [file](const Sighting& seen) { return seen.sprite->file() == file; });
    };
    return drawn(spoon) > drawn("bowl_front_babyEatingVosk.png");
  };
  Player player(level);
  cookApple(player);
  player.tapAsHinted();
  const Vec2 from = player.watchHint().from;
  EXPECT_FALSE(inFront(player));
  player.down(from);
  player.move({600, 600});
  EXPECT_TRUE(inFront(player));
  player.up();
  player.wait(0.6);
  EXPECT_FALSE(inFront(player));
  EXPECT_EQ(player.heard("drink_syrup.mp3"), 0);
}

TEST(BabyEating, AWipeBegunWhileSheStillEatsEndsWithTheBar) {
  Player player(level);
  cookApple(player);
  feedTwoSpoonfuls(player);
  // Pressed right after the second spoonful, without waiting for a hint, so that the wipe overlaps
  // the eating.
  player.down({231, 295});
  player.rub(mouth, 246);
  EXPECT_EQ(player.heard("babyhappysound2.mp3"), 2);
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST(BabyEating, TheBottlePressedAsItAppearsStillFeedsAndShowsInTheHand) {
  constexpr const char* onTray = "small_milk_bottle__babyEatingVosk.png";
  Player player(level);
  eatApple(player);
  makeMilk(player);
  const Vec2 bottle = player.waitFor(onTray);
  player.down(bottle);
  player.wait(1);
  player.glide(mouth);
  player.up();
  // After the early press and its release the bottle must lie on the tray, ready for another try.
  // Of the two glides to the mouth, one may feed.
  EXPECT_TRUE(player.sees(onTray));

  player.tap(bottle);
  player.down(bottle);
  player.wait(1);
  EXPECT_THAT(player.placeOf("use_bottle_babyEatingVosk.png"), IsNear(bottle.x, bottle.y));
  EXPECT_FALSE(player.sees(onTray));
  player.glide(mouth);
  EXPECT_EQ(player.heard("baby_suck_milk.mp3"), 1);
}

TEST(BabyEating, ATouchOnBothAvocadoHalvesTakesOneAndLosesNeither) {
  constexpr const char* first = "avacado_in_bowl_babyEatingVosk_1.png";
  constexpr const char* second = "avacado_in_bowl_babyEatingVosk_2.png";
  Player player(level);
  cutAvocadoAndBanana(player);
  const Vec2 firstHome = player.waitFor(first);
  // Lays the second half on top of the first, so that the next touch hits both. That touch must
  // bring the first into the bowl and let the second go home.
  player.drag(player.placeOf(second), firstHome);
  player.drag(firstHome, {387, 436});
  player.wait(1);
  EXPECT_THAT(player.placeOf(first), IsNear(429, 476));
  EXPECT_THAT(player.placeOf(second), IsNear(109, 246));

  player.drag(player.placeOf(second), {387, 436});
  player.waitFor("mesh_tool_babaEatingVosk.png");
}

}  // namespace
}  // namespace wrenfield
