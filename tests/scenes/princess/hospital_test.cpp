/*
 * Plays the hospital level from the thermometer to the baby, and checks moments at which a tool
 * could be lost or a press counted twice. The treatments are small functions that act on the
 * level's hints, and `tasks` holds them in the order of play. `play` performs the whole table,
 * while `playUpTo` stops before a given treatment, so that a test can begin with the tool it is
 * about.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int level = 7;
constexpr Vec2 mouth{432, 575};
constexpr Vec2 pump{349, 190};
constexpr const char* upperLead = "heartbit_machine_stetascop_2_princess.png";
constexpr const char* lowerLead = "heartbit_machine_stetascop_1_princess.png";
constexpr const char* glass = "glass_thumb_2_princess.png";

void followHintAndLook(Player& player, double seconds, const std::string& name) {
  player.followHint(princessHand);
  player.wait(seconds);
  player.look(name);
}

void tapHintAndLook(Player& player, double seconds, const std::string& name) {
  player.tapAsHinted(princessHand);
  player.wait(seconds);
  player.look(name);
}

// The tool stays held from `carryAsHinted` until `up`, so both rubs belong to one touch and the
// look falls in the middle of the work.
void rubAsHinted(Player& player, const std::string& name) {
  const Vec2 spot = player.carryAsHinted(princessHand);
  player.rub(spot, 170);
  player.look(name);
  player.rub(spot, 80);
  player.up();
}

void takeTemperature(Player& player) { followHintAndLook(player, 1, "thermometer"); }

void hearTheBaby(Player& player) {
  player.followHint(princessHand);
  player.followHint(princessHand);
  player.tapAsHinted(princessHand);
  tapHintAndLook(player, 1.3, "pulse");
}

void hearHerHeart(Player& player) { followHintAndLook(player, 1.3, "stethoscope"); }

void readPressure(Player& player) {
  player.tapAsHinted(princessHand);
  player.tapAsHinted(princessHand);
  tapHintAndLook(player, 1.4, "pressure");
}

void giveOxygen(Player& player) { followHintAndLook(player, 1.2, "mask"); }
void dryBrow(Player& player) { rubAsHinted(player, "towel"); }
void inject(Player& player) { followHintAndLook(player, 1.9, "injection"); }
void spreadGel(Player& player) { followHintAndLook(player, 1.6, "gel"); }
void scan(Player& player) { rubAsHinted(player, "scan"); }
void emptyBottle(Player& player) { tapHintAndLook(player, 0.4, "bottle"); }

void giveMedicines(Player& player) {
  for (int number = 1; number <= 3; ++number) {
    const Vec2 medicine = player.waitFor(numbered("medicine_%d_princess.png", number));
    if (number == 1) player.look("medicines");
    player.drag(medicine, mouth);
    player.wait(0.8);
  }
}

void giveWater(Player& player) {
  const Vec2 place = player.waitFor(glass);
  player.look("glass");
  player.drag(place, mouth);
  player.wait(0.7);
  player.look("drinking");
}

struct Task {
  // Also serves as the task's identity, since `playUpTo` compares this pointer.
  void (*perform)(Player&);
  /// The tool on the tray and in the hand, if the task has one.
  const char* button = nullptr;
  const char* inHand = nullptr;
};

// The order matters, because `playUpTo` performs the entries above the wanted one. The glass gives
// one constant twice, as its picture is the same on the tray and in the hand.
constexpr Task tasks[] = {
    {takeTemperature, "thermometer_thumb_princess.png", "thermometer_use_princess.png"},
    {hearTheBaby},
    {hearHerHeart, "stethoscope_thumb_princess.png", "stethoscope_use_princess.png"},
    {readPressure},
    {giveOxygen, "oxygion_mask_thumb_princess.png", "oxygion_mask_use_princess.png"},
    {dryBrow, "towel_thumb_princess.png", "towel_use_princess.png"},
    {inject, "injection_thumb_princess.png", "injection_ani_1_princess.png"},
    {spreadGel, "jell_thumb_princess.png", "jell_use_princess.png"},
    {scan, "thumb_scanner_princess.png", "scanner_use_princess.png"},
    {emptyBottle},
    {giveMedicines},
    {giveWater, glass, glass},
};

// Stops short of `next`: given `readPressure`, it plays the first three tasks. A function that is
// not in the table would let the whole table run.
void playUpTo(Player& player, void (*next)(Player&)) {
  for (const Task& task : tasks) {
    if (task.perform == next) return;
    task.perform(player);
  }
}

void play(Player& player) {
  for (const Task& task : tasks) task.perform(player);
  player.waitFor("curtain_princess.png");
  player.look("curtain");
  player.wait(2.5);
  player.look("clock");
  player.waitFor("baby_princess.png");
  player.wait(4);
}

const bool registered = registerWalkthrough({level, "BornView", play});

TEST(Hospital, AToolPickedOnItsWayBackStaysInHandAndLeavesNoClipBehind) {
  for (const auto& [perform, button, inHand] : tasks) {
    if (!button) continue;
    SCOPED_TRACE(button);
    Player player(level);
    playUpTo(player, perform);
    const Vec2 home = player.waitFor(button);
    // The tap lets go of the tool at once, and 0.2 s later the second press catches it on its way
    // home. Holding it for 1 s gives a return that was not cancelled the time to show.
    player.tap(home);
    player.wait(0.2);
    player.down(home);
    player.wait(1);
    EXPECT_TRUE(player.sees(inHand));
    // Compares pointers, not text: true for the glass alone. Any other tool's tray picture must be
    // gone while the tool is in the hand.
    EXPECT_EQ(player.sees(button), button == inHand);

    player.up();
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
    player.wait(0.6);
    EXPECT_THAT(player.placeOf(button), IsNear(home.x, home.y));
  }
}

TEST(Hospital, TheThermometerPickedAsItEntersStaysInHand) {
  Player player(level);
  // The thermometer is still entering after 0.65 s, so the press goes to where it is at that
  // moment.
  player.wait(0.65);
  player.down(player.placeOf("thermometer_thumb_princess.png"));
  player.wait(0.5);
  player.glide(mouth);
  player.wait(0.6);
  // With the finger at (432, 575), the held picture lies 57 to its left and 56 below it.
  EXPECT_THAT(player.placeOf("thermometer_use_princess.png"), IsNear(375, 519));
}

TEST(Hospital, ALeadIsDeliveredOnItsRingAndReturnsHomeFromElsewhere) {
  Player player(level);
  takeTemperature(player);
  for (const auto& [lead, placed] : {std::pair{upperLead, Vec2{287, 316}}, {lowerLead, {300, 249}}}) {
    const Vec2 home = player.waitFor(lead);
    player.down(home);
    player.move({100, 150});
    player.up();
    player.wait(0.2);
    // This tap meets the lead in flight, 0.2 s after it was dropped away from its ring, and must
    // not keep it from reaching home.
    player.tap(player.placeOf(lead));
    player.wait(0.6);
    EXPECT_THAT(player.placeOf(lead), IsNear(home.x, home.y));

    player.down(home);
    player.move(player.placeOf("circle_ring_Quenby.png"));
    player.up();
    player.wait(1.1);
    EXPECT_THAT(player.placeOf(lead), IsNear(placed.x, placed.y));
  }
}

TEST(Hospital, EachPressCountsOneReadingAndPressesMeanwhileAreIgnored) {
  Player player(level);
  playUpTo(player, readPressure);
  const auto display = [&] {
    std::vector<std::string> lines;
    for (const auto& child : player.game.scene().children()) {
      if (const auto* label = dynamic_cast<Label*>(child.get())) lines.push_back(label->text());
    }
    return lines;
  };
  // The second tap comes 0.5 s after the first, while that reading is still running, and must add
  // nothing. The last wait lets the reading finish.
  const auto pressTwice = [&] {
    player.tap(pump);
    player.wait(0.5);
    player.tap(pump);
    player.wait(1.3);
  };

  player.waitFor("use_1_princess.png");
  pressTwice();
  // Two taps have filled one line; the six taps in all fill three.
  EXPECT_THAT(display(), ElementsAre("0 7 0", "0 0 0", "0 0 0"));
  pressTwice();
  pressTwice();
  EXPECT_THAT(display(), ElementsAre("0 7 0", "1 6 0", "0 8 0"));
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST(Hospital, TheGelIsDeliveredByItsNozzleAlone) {
  constexpr Vec2 spot{430, 199};
  Player player(level);
  playUpTo(player, spreadGel);
  player.down(player.waitFor("jell_thumb_princess.png"));
  player.move(spot);
  player.wait(1);
  EXPECT_EQ(player.heard("cream_squeez.mp3"), 0);

  // The finger was on the spot itself for a second without a squeeze. Moving it on to (537, 245)
  // in the same touch brings the nozzle there, and the cream starts.
  player.move(spot + Vec2{107, 46});
  player.waitFor("cream_ani_4_princess.png");
}

TEST(Hospital, OverlappingMedicinesAreStillGivenOneAtATime) {
  Player player(level);
  playUpTo(player, giveMedicines);
  player.waitFor("medicine_1_princess.png");
  // Both drags start where the first medicine lies, but the second medicine overlaps it and is the
  // one taken. The next drag follows at once and must move nothing, so the first medicine stays
  // and one swallow is heard.
  player.drag({114, 82}, mouth);
  player.drag({114, 82}, mouth);
  player.wait(1);
  EXPECT_FALSE(player.sees("medicine_2_princess.png"));
  EXPECT_THAT(player.placeOf("medicine_1_princess.png"), IsNear(114, 82));
  EXPECT_EQ(player.heard("ZR_Eat.mp3"), 1);
}

TEST(Hospital, TheCryingEndsThoughNextIsPressedAtOnce) {
  Player player(level);
  for (const Task& task : tasks) task.perform(player);
  // Taps Next as soon as it appears, without the waits for the curtain and the baby that `play`
  // has.
  player.tap(player.waitFor("next.png"));
  player.waitForScene("loading_screen_complete");
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

}  // namespace
}  // namespace wrenfield
