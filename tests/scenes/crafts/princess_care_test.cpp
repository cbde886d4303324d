/*
 * Plays the care level through its nine tasks and tests it against hurried taps. The tasks are
 * opened in order from a row of buttons, the next one showing itself by a pulse, and one enum
 * value picks a task's button as well as the function that plays it. Tests use playUpTo to finish
 * the earlier tasks, or playInto to open the task as well. Where the level shows a hand, the
 * helpers follow it; elsewhere they use the sprites' own places.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::IsEmpty;

constexpr int level = 3;
constexpr Pointer hand{"hand.png", {-45, 45}};
constexpr Vec2 mouth{385, 640};
constexpr Vec2 nowhere{200, 900};

// The order is the order of play and the index into work. Button pictures count from 1, so
// Medicine has number 1.
enum Task { Medicine, Water, Thermometer, Napkin, Juice, Soup, Apple, Milkshake, Salad, TaskCount };

std::string buttonOf(int task) { return numbered("panel_button_%d.png", task + 1); }

bool pulses(Player& player, int task) {
  const auto found = player.sightings(buttonOf(task));
  // Catches the button in the small phase of its pulse, with its scale below 0.91. A button that
  // is not on screen does not pulse.
  return !found.empty() && found.front().sprite->scale().x < 0.91;
}

void open(Player& player, int task) {
  player.waitUntil("a pulse of " + buttonOf(task), [&] { return pulses(player, task); });
  player.tap(player.waitFor(buttonOf(task)));
}

void lookAfter(Player& player, double seconds, const std::string& name) {
  player.wait(seconds);
  player.look(name);
}

// Finds the bite anew each time, so several sprites with the same picture can be eaten in turn.
// The 1.2 seconds let one be swallowed before the next is fetched.
void feedAll(Player& player, const std::string& bite, int count) {
  for (int fed = 0; fed < count; ++fed) {
    player.drag(player.waitFor(bite), mouth);
    if (fed == 0) player.look("eating");
    player.wait(1.2);
  }
}

void giveMedicine(Player& player) {
  player.followHint(hand);
  player.wait(1.1);
  feedAll(player, "care_medicine1.png", 1);
  player.drag(player.waitFor("care_medicine3.png"), mouth);
}

void giveWater(Player& player) {
  player.followHint(hand);
  lookAfter(player, 0.4, "water");
}

void takeTemperature(Player& player) {
  player.followHint(hand);
  lookAfter(player, 2.5, "thermometer");
}

void drySweat(Player& player) {
  const Vec2 napkin = player.waitFor("care_Nepkin-table.png");
  player.look("napkin");
  player.down(napkin);
  // The wiping takes 245 strokes in all, divided so that a snapshot shows it unfinished.
  player.rub({382, 745}, 100);
  player.look("wiping");
  player.rub({382, 745}, 145);
  player.up();
}

void makeJuice(Player& player) {
  player.tapAsHinted(hand);
  player.followHint(hand);
  lookAfter(player, 0.4, "oranges");
  player.tapAsHinted(hand);
  player.followHint(hand);
  player.tapAsHinted(hand);
  lookAfter(player, 1.2, "juicing");
  player.followHint(hand);
}

void giveJuice(Player& player) {
  makeJuice(player);
  player.followHint(hand);
  lookAfter(player, 0.6, "juice");
}

void giveSpoonful(Player& player) {
  const Vec2 spoon = player.waitFor("Soup_bow6.png");
  player.look("soup");
  // The empty spoon is filled in the bowl first. Once let go, it lies where it was left, so its
  // place is read again before it goes to the mouth.
  player.drag(spoon, {393, 261});
  player.wait(0.6);
  player.down(player.placeOf("Soup_bow6.png"));
  player.move(mouth);
  player.up();
}

void giveSoup(Player& player) {
  for (int spoonful = 1; spoonful < 3; ++spoonful) {
    giveSpoonful(player);
    if (spoonful == 1) lookAfter(player, 0.2, "spoonful");
    player.wait(1.1);
  }
  // The third spoonful is the last, so it stands outside the loop and needs no wait for a further
  // one.
  giveSpoonful(player);
}

void giveApple(Player& player) {
  player.followHint(hand);
  player.tapAsHinted(hand);
  lookAfter(player, 0.8, "halves");
  // The waits after the cuts add up, 1.8 seconds here and 2.5 after the second, so the knife is
  // tapped again when the pieces have moved apart.
  lookAfter(player, 1, "halves-apart");
  player.tap(player.placeOf("Knife.png"));
  lookAfter(player, 0.8, "quarters");
  player.wait(1.7);
  player.tap(player.placeOf("Knife.png"));
  player.followHint(hand);
  feedAll(player, "Apple_4.png", 4);
}

void giveMilkshake(Player& player) {
  const Vec2 glass = player.waitFor("MilkShake-use_2.png");
  player.look("milkshake");
  player.drag(glass, mouth);
  lookAfter(player, 1.2, "sipping");
}

// Five strokes cut up one vegetable. The 1.15 seconds give the knife time to come back up before
// the next tap, and the last wait leaves time for the change to what follows.
void slice(Player& player) {
  player.waitFor("Knife.png");
  for (int stroke = 1; stroke <= 5; ++stroke) {
    player.tap(player.placeOf("Knife.png"));
    player.wait(1.15);
    if (stroke % 2 == 0) player.look("slicing");
  }
  player.wait(1.2);
}

void giveSalad(Player& player) {
  slice(player);
  slice(player);
  // Reads the hinted path instead of following it, so that a snapshot can be taken with the ring
  // in hand.
  const HintPath toRing = player.watchHint(hand);
  player.down(toRing.from);
  player.look("ring");
  player.glide(toRing.to);
  player.up();
  // The cucumber has to go first: while some of it is left, a grab at the tomatoes takes cucumber.
  feedAll(player, "care_Slice.png", 5);
  feedAll(player, "tomatoSlice.png", 5);
}

// Must list the functions in the order of Task. One left out at the end would be a null pointer,
// called by playUpTo.
constexpr void (*work[TaskCount])(Player&) = {giveMedicine, giveWater, takeTemperature, drySweat, giveJuice,
                                              giveSoup,     giveApple, giveMilkshake,   giveSalad};

// Leaves out the task named by end, so TaskCount plays all nine.
void playUpTo(Player& player, Task end) {
  for (int task = 0; task < end; ++task) {
    open(player, task);
    work[task](player);
  }
}

void playInto(Player& player, Task task) {
  playUpTo(player, task);
  open(player, task);
}

/// Taps in every other frame, as an impatient child would.
void hammer(Player& player, double seconds, const std::function<Vec2()>& where) {
  // The place is asked for again at each tap, which lets the taps follow a moving target. The loop
  // ends because tapping itself takes game time.
  for (const double end = player.game.now() + seconds; player.game.now() < end;) player.tap(where());
}

const bool registered =
    registerWalkthrough({level, "CareandEating_View", [](Player& player) { playUpTo(player, TaskCount); }});

TEST(PrincessCare, OnlyTheNextButtonOpensAndOnlyOnce) {
  Player player(level);
  player.wait(2);
  // Water is not due yet, so this tap must do nothing. Of the two taps on the medicine, the second
  // must not disturb what the first one opened.
  player.tap(player.placeOf(buttonOf(Water)));
  for (int tap = 0; tap < 2; ++tap) player.tap(player.placeOf(buttonOf(Medicine)));
  EXPECT_THAT(player.waitFor("care_plate.png"), IsNear(547, 221));
  EXPECT_FALSE(player.sees("glass_thumb_EatingS_1.png"));
}

TEST(PrincessCare, AButtonTappedAtTheFirstChanceRestsInItsPlace) {
  for (const auto& [task, place] : {std::pair{Juice, Vec2{67, 730}}, {Soup, Vec2{69, 593}}}) {
    Player player(level);
    playUpTo(player, task);
    // Tapping starts before the button is ready, so one tap lands at the first moment it answers.
    // Afterwards the button must be in its place with no move left running.
    hammer(player, 4, [&] { return place; });
    EXPECT_THAT(player.placeOf(buttonOf(task)), IsNear(place.x, place.y));
    EXPECT_TRUE(player.sightings(buttonOf(task)).front().sprite->isIdle());
  }
}

TEST(PrincessCare, AToolTappedWhileItMovesStillComesHome) {
  const struct {
    Task task;
    const char* file;
    Vec2 home;
  } cases[] = {{Medicine, "care_medicine1.png", {517, 225}},
               {Apple, "Knife.png", {720, 207}},
               {Milkshake, "MilkShake-use_2.png", {532.8, 260.5}}};
  for (const auto& [task, file, home] : cases) {
    SCOPED_TRACE(file);
    Player player(level);
    playInto(player, task);
    player.waitUntil(file, [&] { return player.sees(file); });
    // The tool is dropped far from home, and for 0.3 seconds taps chase it along its way back.
    player.drag(player.placeOf(file), {700, 900});
    hammer(player, 0.3, [&] { return player.placeOf(file); });
    EXPECT_THAT(player.waitFor(file), IsNear(home.x, home.y));
  }
}

TEST(PrincessCare, AGlassShowsAtTheFingerAndLeavesNoLoopWhenPutBack) {
  const auto pickAndRelease = [](Player& player, const char* onTable, const char* inHand) {
    player.wait(1.5);
    const Vec2 finger = player.placeOf(onTable) + Vec2{10, 20};
    player.down(finger);
    // No time passes between the press and this check, so the glass must be at the finger at once.
    EXPECT_THAT(player.placeOf(inHand), IsNear(finger.x, finger.y));
    player.up();
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
  };
  {
    Player player(level);
    playInto(player, Water);
    pickAndRelease(player, "glass_thumb_EatingS_1.png", "care_GlassWater_2.png");
  }
  // The braces above end the first player's life before this one starts a level of its own.
  Player player(level);
  playInto(player, Juice);
  makeJuice(player);
  pickAndRelease(player, "glass3.png", "Juice-2-use_1_voosk.png");
}

TEST(PrincessCare, AnEmptySpoonStaysWhereItIsLeftAndThereIsNoFourthSpoonful) {
  Player player(level);
  playInto(player, Soup);
  player.down(player.waitFor("Soup_bow6.png"));
  player.move(nowhere);
  player.up();
  EXPECT_THAT(player.waitFor("Soup_bow6.png"), IsNear(nowhere.x, nowhere.y));

  giveSoup(player);
  player.wait(1.4);
  // After three spoonfuls the spoon must no longer be picked up, which shows in a count of touch
  // sounds that does not rise.
  const int picks = player.heard("touch_obj.mp3");
  player.drag(player.placeOf("Soup_bow6.png"), {393, 261});
  EXPECT_EQ(player.heard("touch_obj.mp3"), picks);
  open(player, Apple);
  player.waitFor("Apple_1.png");
}

TEST(PrincessCare, HastyChoppingNeitherSinksNorLosesTheKnife) {
  Player player(level);
  playInto(player, Salad);
  // The two vegetables have their own starting places for the knife, so the second round also
  // checks that it moved on properly.
  for (const Vec2 start : {Vec2{384, 166.8}, Vec2{368, 166}}) {
    EXPECT_THAT(player.waitFor("Knife.png"), IsNear(start.x, start.y));
    const int cuts = player.heard("cutfood_1.mp3");
    hammer(player, 4.7, [&] { return player.placeOf("Knife.png"); });
    // Dozens of taps must still give exactly five cuts. The height check then shows that no
    // interrupted stroke left the knife lower than it began.
    EXPECT_EQ(player.heard("cutfood_1.mp3"), cuts + 5);
    EXPECT_NEAR(player.placeOf("Knife.png").y, start.y, 1);
    player.wait(2.2);
  }
}

TEST(PrincessCare, SlicesFlyBackWithTheirPlateAndCucumberIsEatenFirst) {
  Player player(level);
  playInto(player, Salad);
  slice(player);
  slice(player);
  player.wait(1);
  const Vec2 inCorner = player.placeOf("tomatoSlice.png");
  player.drag(inCorner, {700, 800});
  EXPECT_THAT(player.waitFor("tomatoSlice.png"), IsNear(inCorner.x, inCorner.y));

  player.followHint(hand);
  // The grab is made at a tomato slice, yet the counts show that a cucumber slice was eaten: 4 of
  // those are left and all 5 tomato slices.
  player.drag(player.placeOf("tomatoSlice.png") + Vec2{25, 0}, mouth);
  player.wait(1.1);
  EXPECT_EQ(player.sightings("care_Slice.png").size(), 4);
  EXPECT_EQ(player.sightings("tomatoSlice.png").size(), 5);
}

}  // namespace
}  // namespace wrenfield
