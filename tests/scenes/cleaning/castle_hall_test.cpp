/*
 * Plays the castle hall level from its first stain to its last spray, and tests how it answers
 * hasty or mistaken touches. The stages build on one another: cleaning leads to the wall puzzle,
 * the puzzle to furnishing, and furnishing to the air freshener, so a test first runs whatever
 * stages lead to the state it needs. Helpers that pick up a tool leave the finger down, and the
 * rubbing or gliding that follows ends with the release. The waits give moves time to finish,
 * since the level ignores some touches while things are still flying.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

constexpr int level = 2;
constexpr const char* ring = "Ring_Indicator_Vosk_White.png";
constexpr const char* pipe = "vacuum_use_pipe_castleView_Vosk.png";
constexpr Vec2 pipeHandle{40, 282};
// The pipe is held away from its nozzle: to bring the nozzle onto a target, the finger goes to the
// target plus (-49, 164).
constexpr Vec2 fingerFromNozzle{-49, 164};
constexpr Vec2 optionPlaces[] = {{685, 612}, {685, 443}};

// Number 0 means that the name has no number and is used as it stands; otherwise its %d is filled
// in before the ending is added.
std::string picture(const std::string& name, int number = 0) {
  return (number ? numbered(name, number) : name) + "_castleView_Vosk.png";
}

// Returns with the finger still down on the tool, so the caller has to move it and let go.
void pickFromTray(Player& player, const std::string& tool) {
  const Vec2 place = player.waitFor(picture(tool));
  player.wait(0.2);
  player.down(place);
  player.wait(0.1);
}

/// Rubs wherever the rings showed at the pick.
void rubRings(Player& player, const std::string& name, Vec2 offset = {}) {
  player.look(name + "-picked");
  // The places are read once, before any rubbing, so a ring that disappears with its spot does not
  // upset the loop.
  const auto rings = player.sightings(ring);
  for (const Sighting& spot : rings) {
    player.glide(spot.box.centre() + offset);
    // These 80 strokes and the 160 below make up the 240 that clean a spot. The split leaves room
    // for a snapshot of the second spot when it is a third done.
    player.rub(spot.box.centre() + offset, 80);
    if (&spot == &rings[1]) player.look(name);
    player.rub(spot.box.centre() + offset, 160);
  }
  player.up();
}

void wipe(Player& player, const std::string& tool) {
  pickFromTray(player, tool + "_thumb");
  rubRings(player, tool);
}

// Tapping the body brings out the pipe, which is then grabbed by its handle. The finger stays
// down, ready for rubRings.
void fetchPipe(Player& player) {
  const Vec2 body = player.waitFor(picture("vacuum_thumb"));
  player.wait(0.2);
  player.look("vacuum-waiting");
  player.tap(body);
  player.waitFor(pipe);
  player.wait(0.3);
  player.down(pipeHandle);
  player.wait(0.1);
}

void sprayAtRing(Player& player, const std::string& tool) {
  pickFromTray(player, tool);
  player.look("sprayer-picked");
  // Needs a ring on screen, as back() on an empty list is undefined. The finger lifts as soon as
  // it arrives, and the 5.7 seconds of waiting below let the spray run its course.
  player.glide(player.sightings(ring).back().box.centre());
  player.up();
  player.wait(1.6);
  player.look("spraying");
  player.wait(4.1);
}

void cleanSofaAndFloor(Player& player) {
  wipe(player, "napking");
  fetchPipe(player);
  rubRings(player, "vacuum", fingerFromNozzle);
}

void cleanAndOpenPuzzle(Player& player) {
  cleanSofaAndFloor(player);
  for (int window = 1; window <= 2; ++window) sprayAtRing(player, "spray_thumb");
  wipe(player, "sponge");
  wipe(player, "wall_mop");
  // The hint hand marks the moment when the puzzle can be opened, so the tap waits for it rather
  // than for a fixed time.
  player.waitUntil("the hand", [&] { return player.sees(usualHand.file); });
  player.wait(0.4);
  player.tapAsHinted();
  player.wait(0.8);
}

// Places the pieces in rising order, because the panel accepts just its first piece and the others
// move up behind it. Snapshots are taken before pieces 1 and 6.
void solvePuzzle(Player& player) {
  for (int piece = 1; piece <= 9; ++piece) {
    if (piece % 5 == 1) player.look("puzzle");
    player.drag(player.placeOf(picture("panel_wall_piece_%d", piece)),
                player.placeOf(picture("wall_piece_%d_shadow", piece)));
    player.wait(0.7);
  }
  player.look("puzzle-solved");
  player.waitFor("Panel_CastleView_Vosk_5.png");
}

void openCategory(Player& player, int category) {
  player.tap(player.placeOf(numbered("Panel_CastleView_Vosk_%d.png", category)));
  player.wait(1.1);
}

// Options count from 1, so option 2 is optionPlaces[1]. The wait lets the piece land, since a
// choice made during its flight is ignored.
void furnish(Player& player, int category, int option) {
  openCategory(player, category);
  player.tap(optionPlaces[option - 1]);
  player.wait(1.3);
}

void playToTheFreshener(Player& player) {
  cleanAndOpenPuzzle(player);
  solvePuzzle(player);
  // Option 2 goes into all five categories before option 1 replaces it, so the walkthrough also
  // covers changing a choice. Only the first round is photographed.
  for (const int option : {2, 1}) {
    for (int category = 1; category <= 5; ++category) {
      furnish(player, category, option);
      if (option == 2) player.look("furnishing");
    }
  }
  player.tap(player.placeOf("done.png"));
}

void play(Player& player) {
  player.wait(0.5);
  player.look("before");
  playToTheFreshener(player);
  sprayAtRing(player, "thumb_air_freshener_spray");
}

// Initialising this constant is what registers the walkthrough, so nothing else needs to refer to
// it.
const bool registered = registerWalkthrough({level, "Castle_Hall_Cleaning_View", play});

TEST(CastleHall, ASpotTakes240StrokesAndWorkOutlastsARelease) {
  Player player(level);
  constexpr Vec2 besideFirstStain{257, 660};
  pickFromTray(player, "napking_thumb");
  // One stroke short of 240: the stain must survive the release, and the single stroke after the
  // next pick must finish it. The rings then drop from 5 to 4.
  player.rub(besideFirstStain, 239);
  player.up();
  EXPECT_EQ(player.heard("towel_wipe.mp3"), 6);
  EXPECT_EQ(std::ranges::count(player.events, "stop\ttowel_wipe.mp3"), 1) << "each play runs on, but the last";
  EXPECT_FALSE(player.sees(ring));

  pickFromTray(player, "napking_thumb");
  EXPECT_THAT(player.sightings(ring), SizeIs(5));
  player.rub(besideFirstStain, 1);
  player.up();
  EXPECT_FALSE(player.sees(picture("sofa_dirt_1")));
  EXPECT_NEAR(player.find<Bar>().percentage(), 19.58, 0.01);

  pickFromTray(player, "napking_thumb");
  EXPECT_THAT(player.sightings(ring), SizeIs(4));
}

TEST(CastleHall, TheVacuumCleansUnderItsNozzleAndItsPipeStaysOnARelease) {
  Player player(level);
  wipe(player, "napking");
  fetchPipe(player);
  const Vec2 dust = player.placeOf(picture("floor_dust_1"));
  // With the finger right on the dust, the nozzle is at dust + (49, -164), so nothing is cleaned
  // and no sound plays. The second try adds fingerFromNozzle and succeeds.
  player.rub(dust, 240);
  player.up();
  EXPECT_EQ(player.heard("vacuum.mp3"), 0);

  player.wait(0.7);
  EXPECT_TRUE(player.sees(pipe));
  player.down(pipeHandle);
  player.rub(dust + fingerFromNozzle, 240);
  EXPECT_FALSE(player.sees(picture("floor_dust_1")));
}

TEST(CastleHall, ASprayedWindowIsNotSprayedAgain) {
  Player player(level);
  cleanSofaAndFloor(player);
  sprayAtRing(player, "spray_thumb");
  EXPECT_THAT(sound().loopingClips(), IsEmpty());

  pickFromTray(player, "spray_thumb");
  // The first point lies on the window already sprayed, so the count stays at 1. Gliding on to the
  // other window with the same grip raises it to 2.
  player.glide({638, 633});
  EXPECT_EQ(player.heard("spray_vosk.mp3"), 1);
  player.glide({127, 754});
  EXPECT_EQ(player.heard("spray_vosk.mp3"), 2);
}

TEST(CastleHall, OnlyTheFirstPieceOfThePanelFitsAndNoneIsPickedWhileOneFliesBack) {
  Player player(level);
  cleanAndOpenPuzzle(player);
  const Vec2 first = player.placeOf(picture("panel_wall_piece_1"));
  const Vec2 gap = player.placeOf(picture("wall_piece_1_shadow"));
  player.down(player.placeOf(picture("panel_wall_piece_2")));
  player.glide(gap + Vec2{100, 0});
  EXPECT_TRUE(player.sees(picture("wall_piece_2")));
  player.up();
  // Comes right after the release of piece 2, which is still flying back, so piece 1 must not be
  // picked. The same drag works once that flight is over.
  player.drag(first, gap);
  player.wait(0.2);
  EXPECT_FALSE(player.sees(picture("wall_piece_1")) || player.sees(picture("wall_piece_2")));

  player.drag(first, gap);
  EXPECT_THAT(player.placeOf(picture("wall_piece_1")), IsNear(gap.x, gap.y));
  EXPECT_THAT(player.placeOf(picture("panel_wall_piece_2")), IsNear(first.x, first.y));
  EXPECT_TRUE(player.sees(picture("panel_wall_piece_6")));
}

TEST(CastleHall, ThePuzzleCoversTheRoomAndLeavesAnEmptyPanel) {
  Player player(level);
  cleanAndOpenPuzzle(player);
  // Both searches must run over this one copy, because iterators from different lists cannot be
  // compared. An earlier place in the list means drawn further back.
  const auto drawn = player.game.sprites();
  const auto place = [&](const std::string& file) {
    return std::ranges::find(drawn, picture(file), [](const Sighting& seen) { return seen.sprite->file(); });
  };
  EXPECT_LT(place("table"), place("popup_panel"));

  solvePuzzle(player);
  for (int piece = 1; piece <= 9; ++piece) EXPECT_FALSE(player.sees(picture("panel_wall_piece_%d", piece)));
}

TEST(CastleHall, AChoiceCanBeChangedOnceItHasLandedAndDoneWaitsForAllFive) {
  Player player(level);
  cleanAndOpenPuzzle(player);
  solvePuzzle(player);
  openCategory(player, 2);
  player.tap(optionPlaces[1]);
  // Tapped while carpet 2 is still on its way, so it has no effect. The same tap after the landing
  // swaps in carpet 1.
  player.tap(optionPlaces[0]);
  player.wait(1.3);
  EXPECT_THAT(player.placeOf(picture("carpet_2_use")), IsNear(269, 219));
  player.tap(optionPlaces[0]);
  player.wait(1.3);
  EXPECT_THAT(player.placeOf(picture("carpet_1_use")), IsNear(239, 219));
  EXPECT_FALSE(player.sees(picture("carpet_2_use")));

  // Category 2 is already furnished, so these three make four and Done stays away until category 5
  // is filled.
  for (const int category : {1, 3, 4}) furnish(player, category, 1);
  EXPECT_FALSE(player.sees("done.png"));
  furnish(player, 5, 1);
  EXPECT_TRUE(player.sees("done.png"));
}

TEST(CastleHall, AToolGrabbedAsItSlidesInNeverVanishesFromTheHand) {
  const struct {
    // Brings a new level to the moment when the tool slides in. The napkin comes first and needs
    // no steps, hence the empty function.
    void (*reach)(Player&);
    const char* onTray;
    const char* inHand;
    Vec2 home;
  } cases[] = {
      {[](Player&) {}, "napking_thumb", "napking_use", {617, 82}},
      {playToTheFreshener, "thumb_air_freshener_spray", "use_air_freshener_spray", {620, 142}},
  };
  for (const auto& [reach, onTray, inHand, home] : cases) {
    SCOPED_TRACE(onTray);
    Player player(level);
    reach(player);
    // Long enough for the tool to be in sight and short enough for it to be still sliding.
    player.wait(1.75);
    player.down(player.placeOf(picture(onTray)));
    player.wait(0.5);
    EXPECT_TRUE(player.sees(picture(inHand)));
    player.up();

    // Too soon: it is still flying back, and goes home undisturbed.
    player.down(home);
    player.move({600, 300});
    player.wait(0.7);
    EXPECT_THAT(player.placeOf(picture(onTray)), IsNear(home.x, home.y));
    // Moving over the work area with the finger down must add no event, since the early press
    // picked nothing up.
    const std::size_t eventsSoFar = player.events.size();
    player.move({245, 490});
    player.up();
    EXPECT_EQ(player.events.size(), eventsSoFar) << "an unseen tool was at work";

    player.down(home);
    player.wait(1);
    EXPECT_TRUE(player.sees(picture(inHand)));
    EXPECT_FALSE(player.sees(picture(onTray)));
  }
}

}  // namespace
}  // namespace wrenfield
