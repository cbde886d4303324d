/*
 * Plays the toy room of level 11, where a bubble asks for a toy, the ring is dragged to it and
 * that toy's game runs before the room comes back. deliver answers a request, playWith plays the
 * game that opened and waitForRoom waits for its end; playCycle and reach repeat these steps in
 * that order. A cycle is seven requests without a repeat, and the tests build on it to check the
 * Next button, the pulse of the ring and drags that must not count. The sound bubble_pop.mp3
 * serves as the sign of a delivery.
 */
#include <set>

#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int level = 11;
constexpr int toyCount = 7;
// The values are the numbers in the picture names: Ball is 2 and stands for 2_thumb_Play.png in
// the room and toy_2_thinking.png in the bubble. None has to stay 0, as the searches and sweeps
// run from 1 to toyCount.
enum Toy { None, Stacker, Ball, Car, Plane, Sorter, Radio, Horn };

constexpr Vec2 ringHome{612, 79};
constexpr Vec2 dueRing{220, 137};
constexpr Vec2 nextRing{546, 137};
constexpr Vec2 overPeg{420, 790};

std::string roomToy(int toy) { return numbered("%d_thumb_Play.png", toy); }
std::string stackerRing(int number) { return numbered("ring_%d_Play.png", number); }
std::string shape(int number) { return numbered("shape_%d_Play.png", number); }
Vec2 shapeButton(Player& player, int number) {
  return player.placeOf(numbered("panel_thumb_%d_Play.png", number));
}
Vec2 hole(Player& player, int number) { return player.placeOf(numbered("shape_shadow_%d_Play.png", number)); }

Toy toyInBubble(Player& player) {
  for (int toy = 1; toy <= toyCount; ++toy) {
    if (player.sees(numbered("toy_%d_thinking.png", toy))) return static_cast<Toy>(toy);
  }
  return None;
}

Toy waitForRequest(Player& player) {
  player.waitUntil("a request", [&] { return toyInBubble(player) != None; });
  return toyInBubble(player);
}

/// Follows the hint to the toy that is asked for, and returns as its game starts.
Toy deliver(Player& player) {
  const Toy toy = waitForRequest(player);
  player.followHint(princessHand);
  player.waitUntil(
      "the room to clear", [&] { return !player.sees(roomToy(toy)); }, 2);
  player.wait(0.8);
  return toy;
}

// The due ring is dragged from the same spot in every turn, so first must be the number of the
// ring now lying there. The check at the end covers all eight rings, also those stacked before the
// call.
void stackRings(Player& player, int first) {
  for (int number = first; number <= 8; ++number) {
    player.drag(dueRing, overPeg);
    player.wait(1.1);
    if (number % 4 == 0) player.look("stacking");
  }
  for (int number = 1; number <= 8; ++number) EXPECT_NEAR(player.placeOf(stackerRing(number)).x, 382, 4);
}

void sortShapes(Player& player, std::initializer_list<int> numbers) {
  for (const int number : numbers) {
    player.drag(shapeButton(player, number), hole(player, number));
    player.wait(0.65);
    EXPECT_LT((player.placeOf(shape(number)) - hole(player, number)).length(), 1) << number;
  }
  player.look("sorted");
}

void watch(Player& player, const std::string& prop, const std::string& clip, double wait) {
  player.wait(wait);
  player.look(prop);
  EXPECT_TRUE(player.sees(prop + "_Play.png")) << prop;
  EXPECT_THAT(sound().loopingClips(), ElementsAre(clip));
}

void playWith(Player& player, Toy toy) {
  switch (toy) {
    case Stacker:
      // Following the hint stacks ring 1, so the helper goes on from ring 2.
      player.followHint(princessHand);
      player.wait(1.1);
      return stackRings(player, 2);
    case Ball:
      player.waitUntil("the hand", [&] { return player.sees(princessHand.file); });
      player.tapAsHinted(princessHand);
      player.wait(1);
      return player.look("bouncing");
    case Sorter:
      player.wait(1.5);
      player.look("sorter");
      return sortShapes(player, {3, 1, 4, 2});
    case Car: return watch(player, "car_use", "toyCar_Quenby.mp3", 4);
    case Radio: return watch(player, "radio_use", "toy_radio_Quenby.mp3", 2);
    case Horn: return watch(player, "horn_use", "air_horn.mp3", 2);
    case Plane:
      // The plane switches between two pictures. Waiting for the second and then for the first
      // lets watch find plane_use_1 on screen 0.1 s later.
      player.waitUntil("the plane", [&] { return player.sees("plane_use_2_Play.png"); });
      player.wait(0.6);
      player.waitUntil("its first frame", [&] { return player.sees("plane_use_1_Play.png"); });
      return watch(player, "plane_use_1", "toy_Helicopter_Quenby.mp3", 0.1);
    case None: FAIL();
  }
}

void waitForRoom(Player& player) {
  player.waitUntil("the room", [&] { return player.sees(roomToy(Ball)); });
}

std::set<std::string> picturesSeen(Player& player) {
  std::set<std::string> files;
  for (const Sighting& sighting : player.game.sprites()) {
    if (isSeen(sighting)) files.insert(sighting.sprite->file());
  }
  return files;
}

/// Plays until the room is back after the seventh toy. No toy may leave anything behind.
void playCycle(Player& player) {
  std::set<Toy> played;
  for (int request = 0; request < toyCount; ++request) {
    const Toy toy = deliver(player);
    // Seven requests with no repeat mean that each toy has been asked for once.
    EXPECT_TRUE(played.insert(toy).second) << "asked twice for " << toy;
    playWith(player, toy);
    waitForRoom(player);
    player.wait(0.7);
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
    // The expression has to match a whole name. Pictures such as toy_3_thinking.png or the hinting
    // hand are not in it, so this look must come before the next request shows; next.png is
    // allowed because it stays after the first cycle.
    EXPECT_THAT(picturesSeen(player), testing::Each(testing::MatchesRegex(
                                          "[1-7]_thumb_Play.png|ring_Play.png|play_view_bg.png|"
                                          "popup_thinking.png|ad-icon.png|menu.png|more-games.png|next.png")))
        << "after " << toy;
  }
}

/// Plays the other toys until the game of this one starts.
void reach(Player& player, Toy wanted) {
  // The loop ends with the wanted game started but not played, so the caller goes on from inside
  // it.
  for (Toy toy = deliver(player); toy != wanted; toy = deliver(player)) {
    playWith(player, toy);
    waitForRoom(player);
  }
}

// Next stays while a later cycle is played.
const bool registered = registerWalkthrough(
    {level,
     "PlayView",
     playCycle,
     {"air_horn.mp3", "toy_radio_Quenby.mp3", "toy_Helicopter_Quenby.mp3", "toyCar_Quenby.mp3"}});

TEST(ToyPlay, NextComesAfterTheSeventhToyAndEveryToyCanBePlayedAgain) {
  Player player(level);
  for (int cycle = 1; cycle <= 2; ++cycle) {
    playCycle(player);
    // In cycle 1 the cheer count is still 0 here, 0.7 s after the room came back, and 1 half a
    // second later. In cycle 2 it goes from 1 to 2, while Next is already on show.
    EXPECT_EQ(player.heard("Claping.mp3"), cycle - 1);
    EXPECT_EQ(player.sees("next.png"), cycle > 1);
    player.wait(0.5);
    EXPECT_EQ(player.heard("Claping.mp3"), cycle);
    EXPECT_TRUE(player.sees("next.png"));
  }
  // Next is tapped while the horn's clip is looping, so the last check shows that leaving the
  // scene stops it.
  reach(player, Horn);
  player.wait(1);
  player.tap(player.placeOf("next.png"));
  player.waitForScene("loading_screen_complete");
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST(ToyPlay, TheRingPulsesOnWhileTheNextCycleWaitsForItsToys) {
  Player player(level);
  playCycle(player);
  player.waitUntil("the cheer", [&] { return player.heard("Claping.mp3") == 1; });
  // The toys are free again 5 s after the cheer; until then every draw is retried.
  player.wait(3.1);
  // Both start beyond the scales expected, so the first sample replaces them. The samples run from
  // about 3.1 s to 4.9 s after the cheer, which ends before the toys are free at 5 s.
  double smallest = 2;
  double largest = 0;
  for (double waited = 0; waited < 1.8; waited += 1.0 / 60) {
    const double scale = player.sightings("ring_Play.png").at(0).sprite->scale().x;
    smallest = std::min(smallest, scale);
    largest = std::max(largest, scale);
    player.wait(1.0 / 60);
  }
  EXPECT_GT(largest, 1.09);
  EXPECT_LT(smallest, 1.01);
}

TEST(ToyPlay, TheRingFliesBackFromAToyThatWasNotAskedFor) {
  Player player(level);
  const Toy wrong = waitForRequest(player) == Radio ? Plane : Radio;
  player.down(ringHome);
  player.move(player.placeOf(roomToy(wrong)));
  player.up();
  player.wait(0.6);
  EXPECT_EQ(player.heard("bubble_pop.mp3"), 0);
  EXPECT_LT((player.placeOf("ring_Play.png") - Vec2{608, 86}).length(), 1);
  deliver(player);
}

TEST(ToyPlay, AFingerThatIsStillOnTheRingsPlaceDeliversNothing) {
  // At the height of its pulse, and where a miss leaves it.
  constexpr Vec2 upperCorners[] = {{531, 163}, {689, 163}};
  Player player(level);
  for (int request = 0; request < toyCount; ++request) {
    const Toy toy = waitForRequest(player);
    player.wait(0.3);
    // Earlier rounds have already raised the count, so the comparison is with its value just
    // before the press.
    const int before = player.heard("bubble_pop.mp3");
    player.down(ringHome);
    for (const Vec2 corner : upperCorners) player.move(corner);
    player.up();
    ASSERT_EQ(player.heard("bubble_pop.mp3"), before) << toy;
    playWith(player, deliver(player));
    waitForRoom(player);
  }
}

TEST(ToyPlay, NothingIsDeliveredOrHintedAtWithoutARequest) {
  Player player(level);
  const auto sweepToys = [&] {
    const int before = player.heard("bubble_pop.mp3");
    player.down(ringHome);
    for (int toy = 1; toy <= toyCount; ++toy) player.move(player.placeOf(roomToy(toy)));
    player.up();
    EXPECT_EQ(player.heard("bubble_pop.mp3"), before);
  };
  sweepToys();
  playCycle(player);
  player.wait(3.5);
  sweepToys();
  player.wait(1);
  EXPECT_FALSE(player.sees(princessHand.file));

  // The ring is pressed before the request exists. The hand must appear all the same and go once
  // the ring reaches the toy that is asked for.
  player.down(ringHome);
  const Toy toy = waitForRequest(player);
  player.wait(0.5);
  EXPECT_TRUE(player.sees(princessHand.file)) << "the request came while the ring was held";
  player.move(player.placeOf(roomToy(toy)));
  EXPECT_FALSE(player.sees(princessHand.file));
}

TEST(ToyPlay, AShapeTakenAsItAppearsStaysInHandAndFitsOnlyItsOwnHole) {
  Player player(level);
  reach(player, Sorter);
  player.wait(1);
  player.down(shapeButton(player, 1));
  player.wait(1.5);
  player.move(hole(player, 3));
  EXPECT_LT((player.placeOf(shape(1)) - hole(player, 3)).length(), 1);
  player.up();
  // Shape 1 was let go over the hole of shape 3 and is on its way back; until it lands, no other
  // shape can be picked.
  player.down(shapeButton(player, 2));
  EXPECT_FALSE(player.sees(shape(2))) << "picked while another flies back";
  player.up();
  player.wait(0.7);
  EXPECT_FALSE(player.sees(shape(1)));
  sortShapes(player, {1, 2, 3, 4});
  waitForRoom(player);
}

TEST(ToyPlay, AStackerRingTakenAsItArrivesOrFliesBackStaysInHand) {
  constexpr Vec2 aside{150, 500};
  Player player(level);
  reach(player, Stacker);
  player.waitUntil("the first ring", [&] { return player.sees("ring_1_thumb_Play.png"); });
  player.wait(0.1);
  const Vec2 arriving = player.placeOf("ring_1_thumb_Play.png");
  // The second round starts right after the release that ends the first, so the ring is caught in
  // flight.
  for (const auto& [when, finger] : {std::pair{"as it arrives", arriving}, {"as it flies back", dueRing}}) {
    SCOPED_TRACE(when);
    player.down(finger);
    // Holding still for 1 s gives the arrival or the flight back time to run out; if it went on
    // moving the ring, the ring would not be at the finger below.
    player.wait(1);
    player.move(aside);
    player.wait(0.1);
    EXPECT_LT((player.placeOf(stackerRing(1)) - aside).length(), 1);
    EXPECT_FALSE(player.sees("ring_1_thumb_Play.png"));
    EXPECT_FALSE(player.sees(princessHand.file));
    player.up();
  }
  player.drag(nextRing, overPeg);
  EXPECT_FALSE(player.sees(stackerRing(2))) << "stacked out of turn";
  // Neither hold stacked anything, so ring 1 is still due.
  stackRings(player, 1);
  waitForRoom(player);
}

}  // namespace
}  // namespace wrenfield
