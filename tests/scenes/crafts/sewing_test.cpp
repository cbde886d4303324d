/*
 * Plays the sewing level from the choice of a dress to the princess wearing it. The helpers build
 * on one another: makeDress calls sew, which runs prepareCloth, trace and the two carries to the
 * ring, and prepareCloth goes through layOut to choose. They need a fresh level and this order, as
 * each works with things that the step before brings up. makeDress with the first dress is also
 * registered as the level's walkthrough, while the plain tests break off or go wrong on purpose to
 * check single steps.
 */
#include "scenes/crafts/sewing/dresses.h"
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using sewing::Dress;
using sewing::dresses;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr int level = 8;
constexpr Pointer hand{"hand.png", {-45, 45}};
// Added to a dot's place to get where the finger must be, so that the marker's tip and not the
// finger passes over the dot.
constexpr Vec2 markerTipToFinger{53, 72};
constexpr Vec2 nowhere{700, 100};

void lookAfter(Player& player, double seconds, const std::string& name) {
  player.wait(seconds);
  player.look(name);
}

void choose(Player& player, const Dress& dress) {
  lookAfter(player, 4.4, "choice");
  player.tap(player.placeOf(dress.picture("dress_%d.png")));
  player.wait(1.2);
}

void layOut(Player& player, const Dress& dress) {
  choose(player, dress);
  player.tap(player.placeOf(dress.picture("rolldress%d.png")));
  player.wait(1.4);
  player.tapAsHinted(hand);
  player.tapAsHinted(hand);
}

// Rubs in two halves around the picture without lifting the finger. The halving is whole-number
// division, so moves should be even: 248 gives 124 twice, but 167 would give 83 twice and lose a
// stroke.
void rubAsHinted(Player& player, int moves, const std::string& name) {
  const Vec2 finger = player.carryAsHinted(hand);
  player.rub(finger, moves / 2);
  player.look(name);
  player.rub(finger, moves / 2);
  player.up();
}

void prepareCloth(Player& player, const Dress& dress) {
  layOut(player, dress);
  rubAsHinted(player, 248, "spraying");
  rubAsHinted(player, 168, "ironing");
}

void joinDots(Player& player, std::span<const Vec2> dots) {
  for (const Vec2 dot : dots) player.glide(dot + markerTipToFinger);
}

// Draws the outline in one hold: seven dots, a picture, the dots from the eighth on, then the
// first dot again, without which the outline stays open. first(7) and subspan(7) need an outline
// of at least seven dots.
void trace(Player& player, const Dress& dress) {
  player.carryAsHinted(hand);
  joinDots(player, dress.outline.first(7));
  player.look("tracing");
  joinDots(player, dress.outline.subspan(7));
  joinDots(player, dress.outline.first(1));
  player.up();
}

/// Waits until a thing on the tray, which has no hint, can be picked.
Vec2 waitOnTray(Player& player, const std::string& file) {
  const Vec2 place = player.waitFor(file);
  lookAfter(player, 1, "tray");
  return place;
}

void carryToRing(Player& player, const std::string& button) {
  player.down(waitOnTray(player, button));
  player.glide(player.waitFor("round_indicator_vosk.png"));
  player.up();
  lookAfter(player, 1.8, "running");
}

void sew(Player& player, const Dress& dress) {
  prepareCloth(player, dress);
  trace(player, dress);
  carryToRing(player, "decoration_Scissor_panel.png");
  carryToRing(player, "decoration_stiching_machine_panel.png");
  // carryToRing has already waited 1.8 s since the machine was let go, so the two waits add up to
  // finishedAfter less 0.05 s.
  lookAfter(player, dress.finishedAfter - 1.85, "stitched");
}

std::string buttonOf(const sewing::Decoration& decoration) {
  return numbered("Panel_decoration%d.png", decoration.number);
}

void makeDress(Player& player, const Dress& dress) {
  sew(player, dress);
  waitOnTray(player, buttonOf(dress.decorations[0]));
  for (const auto& decoration : dress.decorations) {
    player.drag(player.placeOf(buttonOf(decoration)), decoration.onDress);
    player.wait(0.3);
  }
  lookAfter(player, 0.3, "decorated");
}

const bool registered =
    registerWalkthrough({level, "cloth_decoration", [](Player& player) { makeDress(player, dresses[0]); }});

class SewingEachDress : public testing::TestWithParam<int> {};

TEST_P(SewingEachDress, EndsWithThePrincessWearingIt) {
  const Dress& dress = dresses[GetParam() - 1];
  Player player(level);
  makeDress(player, dress);
  EXPECT_TRUE(player.sees(dress.picture("Dress%d.png")));
  for (const char* earlier : {"sequre%d.png", "plain_cloth_%d.png", "Line_cloth_%d.png", "color_cloth%d.png",
                              "stiches_cloth%d.png"}) {
    EXPECT_FALSE(player.sees(dress.picture(earlier))) << earlier;
  }
  EXPECT_EQ(player.heard("VY_Scissors.mp3"), std::ssize(dress.outline));

  player.waitFor("next.png");
  player.look("end");
  EXPECT_TRUE(player.sees(dress.picture("final_Dress%d.png")));
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Dresses, SewingEachDress, testing::Range(1, 5), testing::PrintToStringParamName());

TEST(Sewing, TakesOneDressAndOnlyItsOwnRoll) {
  Player player(level);
  player.wait(4);
  player.tap({194, 671});
  choose(player, dresses[2]);
  player.tap({575, 672});
  player.tap(player.placeOf("rolldress1.png"));
  player.wait(0.3);
  // Four taps have been made by now: an early one, the choice, one elsewhere and one on the roll
  // of dress 1. One sound is allowed, that of the choice.
  EXPECT_EQ(player.heard("touch_obj.mp3"), 1);

  player.tap(player.placeOf("rolldress3.png"));
  player.waitFor("rolldress_select3.png");
}

TEST(Sewing, SprayAndIronKeepTheirProgressOverAnEarlyRelease) {
  Player player(level);
  layOut(player, dresses[0]);
  // The strokes are the exact number each tool needs. For the spray, 20 count before the release
  // and 248 - 21 = 227 after it, and the single move at the end is the 248th. For the iron it is
  // 20 + 146 + 1 = 167.
  for (const auto& [tool, strokes] : {std::pair{"dress_deco_spray1.png", 248}, {"iron_panel.png", 167}}) {
    SCOPED_TRACE(tool);
    const HintPath path = player.watchHint(hand);
    const Vec2 home = player.placeOf(tool);
    player.down(path.from);
    // Strokes away from the cloth must add nothing: were these 20 counted, the burst would sound
    // before the last move.
    player.rub(nowhere + Vec2{40, 0}, 20);
    player.rub(path.to, 20);
    player.up();
    player.wait(0.8);
    EXPECT_LT((player.placeOf(tool) - home).length(), 0.01);
    EXPECT_FALSE(player.sees("progressbar1.png"));
    EXPECT_THAT(sound().loopingClips(), IsEmpty());

    const int bursts = player.heard("mini_particles.mp3");
    player.down(path.from);
    player.rub(path.to, strokes - 21);
    EXPECT_TRUE(player.sees("progressbar1.png"));
    EXPECT_EQ(player.heard("mini_particles.mp3"), bursts);
    player.move(path.to + Vec2{30, 30});
    EXPECT_EQ(player.heard("mini_particles.mp3"), bursts + 1);
    player.up();
  }
}

TEST(Sewing, DotsAreJoinedInOrderAndTheMarkerStaysOnceBegun) {
  const Dress& dress = dresses[1];
  Player player(level);
  std::vector<std::string> logged;
  logSinks().debug = [&](std::string_view, std::string_view text) { logged.emplace_back(text); };
  prepareCloth(player, dress);
  const Vec2 onTray = player.watchHint(hand).from;
  player.down(onTray);
  // Dots four to six come first, out of turn, so none may be marked and the marker has to go back
  // to the tray.
  joinDots(player, dress.outline.subspan(3, 3));
  player.up();
  player.wait(0.8);
  EXPECT_THAT(player.sightings("selectedDot.png"), IsEmpty());
  EXPECT_TRUE(player.sees("marker_panel.png"));

  player.down(onTray);
  // Three dots in the right order leave two marks and two log lines, for dots 2 and 3, as the
  // first dot just starts the line. From here on a release leaves the marker out.
  joinDots(player, dress.outline.first(3));
  player.up();
  player.wait(0.8);
  EXPECT_THAT(player.sightings("selectedDot.png"), SizeIs(2));
  EXPECT_TRUE(player.sees("deco_marker.png"));
  EXPECT_THAT(logged, ElementsAre("no1 2", "no1 3"));

  player.down(nowhere);
  joinDots(player, dress.outline.subspan(3));
  joinDots(player, dress.outline.first(1));
  EXPECT_TRUE(player.sees("Line_cloth_2.png"));
  // Each dot reached is numbered from 1; closing the outline at the first writes nothing.
  ASSERT_THAT(logged, SizeIs(dress.outline.size() - 1));
  EXPECT_EQ(logged.back(), "no1 " + std::to_string(dress.outline.size()));
}

TEST(Sewing, ADecorationLetGoReturnsAndBothAreNeeded) {
  const Dress& dress = dresses[3];
  const auto& [first, second] = dress.decorations;
  Player player(level);
  sew(player, dress);
  player.drag(waitOnTray(player, buttonOf(second)), nowhere);
  player.wait(0.8);
  player.drag(player.placeOf(buttonOf(first)), first.onDress);
  player.wait(0.8);
  // Drags from the first decoration's old place on the tray once it is on the dress. This must not
  // stand in for the second one, so Next may not come.
  player.drag(first.onTray, first.onDress);
  player.wait(3);
  EXPECT_FALSE(player.sees("next.png"));

  player.drag(player.placeOf(buttonOf(second)), second.onDress);
  player.waitFor("next.png");
}

}  // namespace
}  // namespace wrenfield
