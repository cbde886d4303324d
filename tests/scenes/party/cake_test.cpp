/*
 * Plays the cake level as a fixed chain of steps, from decorating the room to the toppings, and
 * checks when taps and drags are taken. The steps are functions in the tasks table, and playUpTo
 * runs the ones before a given step, so a test can start in the middle of the game. The step
 * functions follow the hints on screen and take looks on the way; the tests then replace single
 * steps by their own touches. A step relies on those before it having been played.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr int level = 10;
constexpr Vec2 inBowl{537, 560};
constexpr Vec2 eggAboveBowl{437, 747};
constexpr Vec2 ovenButton{609, 412};

Vec2 decorationButton(int number) { return {5 + 100.0 * number, 60}; }

void waitAndLook(Player& player, double seconds, const std::string& name) {
  player.wait(seconds);
  player.look(name);
}

/// The arrow shows a moment before its tap is taken.
void tapAtArrow(Player& player) {
  player.waitUntil("the arrow", [&] { return player.sees(usualHand.file); });
  player.wait(0.25);
  player.tapAsHinted();
}

void decorate(Player& player) {
  tapAtArrow(player);
  // Six decorations are enough to go on, here without number 4. The test of the decorations takes
  // six with 4 but without 6, and there the cake view must not open.
  for (const int number : {7, 1, 2, 3, 5, 6}) {
    player.wait(0.3);
    player.tap(decorationButton(number));
  }
  waitAndLook(player, 0.4, "decorated");
}

void addFlour(Player& player) {
  for (int spoonful = 1; spoonful <= 3; ++spoonful) player.followHint();
  waitAndLook(player, 0.5, "flour");
}

void pour(Player& player) {
  player.followHint();
  waitAndLook(player, 1.5, "pouring");
}

void addEgg(Player& player) {
  player.followHint();
  tapAtArrow(player);
  waitAndLook(player, 0.9, "cracking");
}

void mix(Player& player) {
  player.carryAsHinted();
  // The two rubs add up to 197 moves, the amount after which the mixing is done; one fewer would
  // leave the step open.
  player.rub(inBowl, 80);
  player.look("mixing");
  player.rub(inBowl, 117);
  player.up();
}

void bake(Player& player) {
  tapAtArrow(player);
  waitAndLook(player, 2, "clock");
  waitAndLook(player, 4.6, "baked");
}

void top(Player& player) {
  tapAtArrow(player);
  for (const int number : {2, 4, 1}) {
    waitAndLook(player, 1.2, "topping");
    player.tap(player.placeOf(numbered("cake_deco_thumb_%d_cake.png", number)));
  }
  waitAndLook(player, 0.4, "topped");
}

enum Task { Room, Flour, Sugar, Water, Milk, Egg, Mixing, Syrup, Tray, Oven, Toppings, End };
// Indexed by Task, so the two orders must agree: tasks[Egg] is entry 5, addEgg. pour serves five
// steps, as each of them is one followed hint. End is 11, the length of the table.
constexpr void (*tasks[])(Player&) = {decorate, addFlour, pour, pour, pour, addEgg, mix, pour, pour, bake, top};

void playUpTo(Player& player, Task next) {
  for (int task = Room; task < next; ++task) tasks[task](player);
}

const bool registered =
    registerWalkthrough({level, "Deco_CakeMaking", [](Player& player) { playUpTo(player, End); }});

double heapHeight(Player& player) { return player.sightings("flour_cake.png").at(0).sprite->scale().y; }

TEST(Cake, DecorationsAreTakenOnceEachAndNeverWhileLocked) {
  Player player(level);
  player.wait(7.5);
  player.tap(decorationButton(3));
  EXPECT_FALSE(player.sees("flower_port_deco.png"));

  player.wait(0.1);
  player.tap(decorationButton(3));
  // Tapped in the same instant as 3, which is accepted, so 6 must be refused.
  player.tap(decorationButton(6));
  EXPECT_TRUE(player.sees("flower_port_deco.png"));
  EXPECT_FALSE(player.sees("light_use_deco.png"));

  for (const int number : {3, 1, 2, 4, 5, 7, 3}) {
    player.wait(0.3);
    player.tap(decorationButton(number));
  }
  player.wait(6);
  // Taken are 3 from above and 1, 2, 4, 5 and 7 from the list; the two further taps on 3 must add
  // no sound.
  EXPECT_EQ(player.heard("button_touch.mp3"), 6);
  EXPECT_FALSE(player.sees("cake_making_view_bg_cake.png"));
}

TEST(Cake, PraiseComesInTurnAndRestsBetween) {
  Player player(level);
  player.wait(7.7);
  for (const int number : {1, 2, 3}) {
    player.tap(decorationButton(number));
    player.wait(1);
  }
  EXPECT_EQ(player.heard("tool_complete.mp3"), 3);
  EXPECT_EQ(player.heard("amazing.mp3"), 1);
  EXPECT_EQ(player.heard("awesome.mp3"), 1);
  EXPECT_EQ(player.heard("perfect.mp3"), 0);
}

TEST(Cake, StepPraiseFollowsTheSameRunAtEveryLaunch) {
  Player player(level);
  playUpTo(player, Mixing);
  std::vector<std::string> stepPraise;
  // Stops one short of the end, because event[1] reads the entry that follows.
  for (auto event = player.events.begin(); event + 1 < player.events.end(); ++event) {
    if (*event == "play\tParticleSound.mp3") stepPraise.push_back(event[1]);
  }
  // The first draws of a generator that nothing has seeded: 0, 4, 0 and 8 of 11.
  EXPECT_THAT(stepPraise, ElementsAre("play\tyou_have_got_skills.mp3", "play\tgreat.mp3",
                                      "play\tyou_have_got_skills.mp3", "play\tyou_are_very_telented.mp3"));
}

TEST(Cake, APickedThingShowsAtTheFingerAndGoesHomeWhenLetGo) {
  struct Thing {
    Task task;
    const char* button;
    const char* inHand;
    Vec2 fromFinger = {};
  };
  constexpr Thing things[] = {
      {Flour, "spoon_2_cake.png", "spoon_floor_cake.png", {-30, -22}},
      {Sugar, "sugar_use_cake.png", "sugar_thumb_cake.png"},
      {Water, "jug_thumb_cake.png", "jug_ani_1_cake.png"},
      {Milk, "milk_thumb_cake.png", "milk_ani_1_cake.png"},
      {Egg, "egg_thumb_cake.png", "egg_use_cake.png"},
      {Mixing, "bittar_1_cake.png", "bittar_2_cake.png"},
      {Syrup, "syrup_thumb_cake.png", "syrup_uae_cake.png"},
      {Tray, "bowel_front_cake.png", "boel_ani_2_3_cake.png", {-1, 17}},
  };
  Player player(level);
  decorate(player);
  // The rows follow the order of the game: playing the row's task at the end of the loop brings
  // out the thing of the next row.
  for (const Thing& thing : things) {
    SCOPED_TRACE(thing.button);
    const Vec2 finger = player.watchHint().from;
    const Vec2 home = player.placeOf(thing.button);
    player.down(finger);
    player.waitUntil(
        thing.inHand, [&] { return player.sees(thing.inHand); }, 0.3);
    const Vec2 held = finger + thing.fromFinger;
    EXPECT_THAT(player.placeOf(thing.inHand), IsNear(held.x, held.y));

    player.up();
    player.wait(0.55);
    EXPECT_THAT(player.placeOf(thing.button), IsNear(home.x, home.y));
    tasks[thing.task](player);
  }
}

TEST(Cake, ASpoonfulPutBackReturnsToTheHeap) {
  Player player(level);
  playUpTo(player, Flour);
  player.followHint();
  player.down(player.watchHint().from);
  // The first spoonful left the heap at 0.8 and lifting the second takes it to 0.6; putting it
  // back must restore 0.8.
  EXPECT_NEAR(heapHeight(player), 0.6, 1e-6);
  player.up();
  player.wait(0.7);
  EXPECT_NEAR(heapHeight(player), 0.8, 1e-6);

  player.followHint();
  player.wait(5);
  // Two spoonfuls have been delivered by now and the step needs three, so the sugar must not come.
  EXPECT_FALSE(player.sees("sugar_use_cake.png"));
}

TEST(Cake, MixingTakes197MovesInTheBowlAndOutlastsARelease) {
  Player player(level);
  playUpTo(player, Mixing);
  player.down(player.watchHint().from);
  // These 50 moves are outside the bowl and count for nothing. Inside it are 10 and 110 before the
  // release, then 76, which makes 196, and the last one reaches 197.
  player.rub({200, 800}, 50);
  player.rub(inBowl, 10);
  EXPECT_FALSE(player.sees("boel_ani_1_cake.png"));
  player.rub(inBowl, 110);
  player.up();
  EXPECT_EQ(player.heard("mix.mp3"), 3);
  EXPECT_TRUE(player.sees("boel_ani_4_cake.png"));

  player.down(player.watchHint().from);
  EXPECT_THAT(player.events, Not(Contains("stop\ttool_back_to_place.mp3")));
  player.rub(inBowl, 76);
  player.wait(3);
  EXPECT_FALSE(player.sees("syrup_thumb_cake.png"));
  player.rub(inBowl, 1);
  player.wait(3);
  EXPECT_TRUE(player.sees("syrup_thumb_cake.png"));
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST(Cake, TheEggAndTheOvenIgnoreATapThatComesTooSoon) {
  Player player(level);
  playUpTo(player, Egg);
  player.down(player.watchHint().from);
  player.move({524, 390});
  player.up();
  player.wait(0.55);
  // Only 0.55 s have passed since the egg was let go, too early for a tap; tapAtArrow below waits
  // for the sign that it is ready.
  player.tap(eggAboveBowl);
  EXPECT_EQ(player.heard("egg_crack.mp3"), 0);

  tapAtArrow(player);
  for (const Task task : {Mixing, Syrup, Tray}) tasks[task](player);
  player.tap(ovenButton);
  player.wait(5);
  EXPECT_EQ(player.heard("VWQ-clock-tick.mp3"), 0);
}

}  // namespace
}  // namespace wrenfield
