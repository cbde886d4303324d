/*
 * Plays the carriage level from the first tool to the last choice, both as a registered
 * walkthrough and as the way into the tests. The helpers build on one another: clean, mendStair,
 * mendWheel and hangCurtain run in that order before the polish, and playToTheChoices stops where
 * the tabs appear. Gestures mostly follow the hand hint, so the walkthrough also checks that the
 * hints lead to the right places. The tests then leave this path to try early picks, wrong spots
 * and hurried taps.
 */
#include <array>
#include <span>

#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::IsEmpty;

constexpr int level = 9;
constexpr Pointer hand{"Hand_Indication.png", {0, 56}};
constexpr Vec2 onTray{643, 125};
constexpr Vec2 spokeSpots[] = {{427, 626}, {431, 400}, {260, 460}, {258, 553}};

struct Tab {
  Vec2 button;
  std::array<Vec2, 3> options;
};

constexpr Tab crowns{{130, 80}, {{{40, 140}, {122, 184}, {204, 140}}}};
constexpr Tab wheels{{390, 80}, {{{298, 140}, {388, 184}, {476, 140}}}};
constexpr Tab doors{{630, 80}, {{{542, 140}, {630, 184}, {721, 140}}}};

struct Chore {
  const char* name;
  // A sprite that is seen until the chore is finished, and gone on its final stroke.
  const char* dirt;
  // The first has to be where the hint leads. The last is the one that a test leaves a stroke
  // short.
  std::vector<Vec2> spots;
  int strokesEach;
};

const std::vector<Vec2> windows{{226, 583}, {526, 583}};
// The last lies apart, where work on its neighbours does not reach it.
const std::vector<Vec2> algae{{401, 717}, {198, 460}, {560, 449}, {138, 565}, {635, 395}, {366, 383}};
const Chore chores[] = {
    {"tissue", "dust_carriage.png", {{432, 395}}, 250},
    {"spray", "window-glass-dust-left_carriage.png", windows, 125},
    {"towel", "Water_Drop_carriage.png", windows, 250},
    {"sponge", "Round_indication.png", algae, 250},
    {"pipe", "sponge-bubble_carriage.png", algae, 125},
};

/// This hand never blinks out between passes, so the first pass is the one to watch.
Vec2 carryAsHinted(Player& player) {
  const auto fingertip = [&] { return player.sightings(hand.file).front().sprite->position(); };
  player.waitUntil("the hint", [&] { return player.sees(hand.file); });
  const Vec2 from = fingertip();
  // The two waits give the hand 1.05 seconds to come to rest at its goal, with the picture taken
  // on the way.
  player.wait(0.5);
  player.look("hint");
  player.wait(0.55);
  const Vec2 to = fingertip();
  player.down(from);
  player.glide(to);
  // The finger is still down here, so the caller can rub with the tool and has to lift it
  // afterwards.
  return to;
}

void followHint(Player& player) {
  carryAsHinted(player);
  player.up();
}

void clean(Player& player) {
  for (const Chore& chore : chores) {
    EXPECT_EQ(carryAsHinted(player), chore.spots.front());
    for (const Vec2 spot : chore.spots) {
      player.rub(spot, chore.strokesEach / 2);
      if (spot == chore.spots[chore.spots.size() / 2]) player.look(chore.name);
      // The extra stroke makes up for the halving of odd counts: 125 gives 62 + 63 = 125, and 250
      // gives 125 + 126 = 251, so no spot falls short.
      player.rub(spot, chore.strokesEach / 2 + 1);
    }
    player.up();
  }
}

void mendStair(Player& player) {
  player.tapAsHinted(hand);
  player.tapAsHinted(hand);
  player.wait(0.6);
  player.tap(player.placeOf("stair-break-left_carriage.png"));
  followHint(player);
  player.wait(1);
  player.look("new-stair");
}

// Kept apart from mendWheel so that a test can stop at the point where the new spokes are about to
// be placed.
void knockOutSpokes(Player& player) {
  player.tapAsHinted(hand);
  followHint(player);
  player.wait(1.2);
  player.look("wrench");
  player.tapAsHinted(hand);
  for (const Vec2 spot : spokeSpots) player.tap(spot);
}

void mendWheel(Player& player) {
  knockOutSpokes(player);
  followHint(player);
  // The hint has already shown the first spoke to its spot, so only the other three are dragged by
  // hand.
  for (const Vec2 spot : std::span(spokeSpots).subspan(1)) {
    player.wait(0.6);
    player.drag(onTray, spot);
  }
  followHint(player);
}

void hangCurtain(Player& player) {
  player.tapAsHinted(hand);
  followHint(player);
  player.tapAsHinted(hand);
  // The first hook was placed by the hints above. The others go to wherever the marker shows up,
  // each dragged there and then fixed with a tap.
  for (int hook = 2; hook <= 4; ++hook) {
    const Vec2 marker = player.waitFor("hint_carriage.png");
    player.drag(onTray, marker);
    player.wait(0.6);
    if (hook == 3) player.look("hook");
    player.tap(marker);
  }
  player.wait(1.5);
  player.look("curtain");
}

void playToTheChoices(Player& player) {
  clean(player);
  mendStair(player);
  mendWheel(player);
  hangCurtain(player);
  const Vec2 body = carryAsHinted(player);
  player.look("polish");
  // Works because carryAsHinted has left the finger down with the tool in it.
  player.rub(body, 250);
  player.up();
  player.waitFor("panel-crown-btn_carriage.png");
}

// Takes a number from 1 to 3. The options need the wait after the tap on the tab before they can
// be tapped.
void choose(Player& player, const Tab& tab, int number) {
  player.tap(tab.button);
  player.wait(0.35);
  player.tap(tab.options[number - 1]);
  player.wait(0.2);
}

void play(Player& player) {
  playToTheChoices(player);
  // The first round already gives every tab a choice, so the other two change the clothes of a
  // finished level.
  for (int number = 1; number <= 3; ++number) {
    for (const Tab& tab : {crowns, wheels, doors}) choose(player, tab, number);
    player.wait(5);
    player.look("dressed");
  }
}

// The constant exists for its initialiser, which adds the walkthrough before main runs.
const bool registered = registerWalkthrough({level, "carriage", play});

TEST(Carriage, EachToolIsDoneOnTheStrokeThatEndsItsLastPartAndWorkOutlastsARelease) {
  Player player(level);
  for (const Chore& chore : chores) {
    SCOPED_TRACE(chore.name);
    player.wait(1.7);
    player.down(onTray);
    // The comparison counts as 1 for the last spot, so the pipe, at 125 strokes a spot, gets 124
    // there and is one short in all.
    for (const Vec2 spot : chore.spots) player.rub(spot, chore.strokesEach - (spot == chore.spots.back()));
    player.up();
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
    // The work done must survive the release and this pause, or the single stroke below would not
    // finish the chore.
    player.wait(2);
    EXPECT_TRUE(player.sees(chore.dirt));
    EXPECT_LE(player.find<Bar>().percentage(), 98);

    player.down(onTray);
    player.rub(chore.spots.back(), 1);
    EXPECT_FALSE(player.sees(chore.dirt));
    EXPECT_GT(player.find<Bar>().percentage(), 98);
    // The tool falls silent as soon as it is done, even with the finger still down.
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
    player.up();
  }
}

TEST(Carriage, AToolOnItsWayCannotBePickedAndTheTissueHintsAgain) {
  Player player(level);
  player.wait(0.4);
  player.tap(onTray);
  EXPECT_EQ(player.heard("tissue_pull_out copy.mp3"), 0);
  player.wait(0.2);
  player.drag(onTray, {100, 100});
  // The tool was just let go and is on its way back, so this tap must not pick it up and the count
  // stays at 1.
  player.tap(onTray);
  EXPECT_EQ(player.heard("tissue_pull_out copy.mp3"), 1);
  EXPECT_FALSE(player.sees(hand.file));
  player.wait(0.8);
  EXPECT_TRUE(player.sees(hand.file));
}

TEST(Carriage, OneTouchTakesOneSpokeAndOnlyItsOwnSpotWillDo) {
  Player player(level);
  clean(player);
  mendStair(player);
  knockOutSpokes(player);
  player.wait(1.1);
  player.down(onTray);
  // The spoke in hand belongs to the first spot, so the third must refuse it.
  player.move(spokeSpots[2]);
  EXPECT_TRUE(player.sees("spoke-use-2_carriage.png"));
  EXPECT_TRUE(player.sees("panel-spoke-btn-5_carriage.png"));
  player.wait(0.3);
  player.up();
  player.wait(0.6);
  EXPECT_EQ(player.heard("hammer.mp3"), 0);
  // After the release the spoke is back on the tray, with no hammering heard and its shadow still
  // fully visible.
  EXPECT_THAT(player.placeOf("panel-spoke-btn-2_carriage.png"), IsNear(641, 123));
  EXPECT_EQ(player.sightings("spoke-use-2-shadow_carriage.png").at(0).sprite->opacity(), 255);
}

TEST(Carriage, TheLevelEndsOnceWhenEveryTabHasHadAChoice) {
  Player player(level);
  playToTheChoices(player);
  // Choosing twice in one tab counts once, so only two of the three tabs are done here.
  for (const Tab& tab : {doors, doors, crowns}) choose(player, tab, 1);
  EXPECT_FALSE(player.sees("next.png"));
  choose(player, wheels, 1);
  EXPECT_TRUE(player.sees("next.png"));

  for (const Tab& tab : {crowns, wheels, doors}) choose(player, tab, 2);
  // The choices still work after the end, but they do not set off the cheer again.
  EXPECT_EQ(player.heard("cheer.mp3"), 1);
  EXPECT_EQ(player.sightings("wheel-left-use-2_carriage.png").size(), 2);
  EXPECT_FALSE(player.sees("door-frame_carriage.png"));
}

TEST(Carriage, DrummingOnTheTabsLeavesOnlyTheLastOnesOptions) {
  Player player(level);
  playToTheChoices(player);
  player.tap(wheels.button);
  // Comes without the usual wait, while the options of the wheels are still on their way in.
  player.tap(doors.button);
  player.wait(0.5);
  for (int number = 1; number <= 3; ++number) {
    EXPECT_FALSE(player.sees(numbered("panel-wheel-btn-%d_carriage.png", number)));
    EXPECT_TRUE(player.sees(numbered("panel-door-btn-%d_carriage.png", number)));
  }
}

}  // namespace
}  // namespace wrenfield
