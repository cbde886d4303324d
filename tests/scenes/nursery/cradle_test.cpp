/*
 * Plays level 15, where five icons are offered in turn. Cradles, pacifiers and toys open a panel
 * of thumbnails that Done closes, the radio ends when the lamp is tapped, and pampering leads on
 * to free play, where the icons can be used in any order. skipTo and skipToFreePlay bring a test
 * to the turn it needs. The tests then check pictures, touches and crying, and above all the music
 * pause and effects volume, which must be put back however a toy or the radio ends.
 */
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int level = 15;
constexpr Pointer lampHand{"hand_pointer_princess_quenby.png", {-50, -84}};
constexpr Vec2 lamp{44, 528};

// The values are the numbers in the thumb files, and their order is the one in which the level
// offers the icons.
enum Icon { cradles = 1, pacifiers, radio, toys, pampering };
// The values are slots for pick and also the numbers in the toy pictures: helicopter is 5, as in
// toy_5_Creadle.png.
enum Toy { horse = 1, drum = 4, helicopter };

void tapIcon(Player& player, Icon icon) { player.tap(player.placeOf(numbered("thumb_%d_Creadle.png", icon))); }

void openPanel(Player& player, Icon icon) {
  tapIcon(player, icon);
  player.wait(0.75);
}

// Slots count from 1 and lie 130 apart: slot 1 is at x 120 and slot 5 at x 640.
void pick(Player& player, int slot) { player.tap({slot * 130.0 - 10, 198}); }
void tapDone(Player& player) { player.tap(player.placeOf("done_btn_Quenby.png")); }

void finishPanel(Player& player) {
  tapDone(player);
  player.wait(1.4);
}

std::string mood(Player& player) { return player.find<Skeleton>().animation(); }

/// Goes from the start, without a choice, until that icon is offered.
void skipTo(Player& player, Icon offered) {
  player.wait(1);
  // pampering is not in this list, so asking for it passes through all four. The radio has no
  // Done; the tap on the lamp is what ends it.
  for (const Icon icon : {cradles, pacifiers, radio, toys}) {
    if (icon == offered) return;
    openPanel(player, icon);
    if (icon == radio) {
      player.tapAsHinted(lampHand);
      player.wait(1.8);
    } else {
      finishPanel(player);
    }
  }
}

// Returns right after the pick, with the panel open and the toy just starting, so the caller
// decides how long it plays.
void playWith(Player& player, Toy toy) {
  skipTo(player, toys);
  openPanel(player, toys);
  pick(player, toy);
}

void skipToFreePlay(Player& player) {
  skipTo(player, pampering);
  player.wait(3);
  tapIcon(player, pampering);
  player.wait(5.1);
}

void choose(Player& player, Icon icon, int slot, const std::string& result) {
  openPanel(player, icon);
  pick(player, slot);
  player.wait(1.4);
  // Counts the pictures instead of asking whether one is seen, so a choice drawn twice fails as
  // well.
  EXPECT_EQ(player.sightings(result).size(), 1) << result;
  player.look("chosen");
  finishPanel(player);
}

void play(Player& player) {
  player.wait(1);
  player.look("start");
  choose(player, cradles, 3, "craddle_3_back.png");
  choose(player, pacifiers, 2, "pacifier_use_2.png");
  EXPECT_FALSE(player.sees("pacifier_use_2.png"));

  tapIcon(player, radio);
  player.wait(3);
  player.look("radio");
  player.tapAsHinted(lampHand);
  player.wait(1);
  EXPECT_TRUE(player.sees("lamp_off_Creadle.png"));
  EXPECT_TRUE(player.sees("night_effect_Creadle.png"));
  player.look("night");
  player.wait(0.8);

  choose(player, toys, horse, "toy_1_Creadle.png");
  tapIcon(player, pampering);
  player.wait(1.2);
  player.look("pampering");
  player.wait(4);
  openPanel(player, toys);
  pick(player, drum);
  player.wait(1.6);
  player.look("drum");
  // Next may not be there while the toy panel is still open. The tap on Done comes last, and
  // whoever runs the walkthrough then waits for Next.
  EXPECT_FALSE(player.sees("next.png"));
  tapDone(player);
}

// Free play goes on after Next has come.
const bool registered = registerWalkthrough(
    {level, "Creadle_Decoration", play, {"crying_baby.mp3", "toy_radio_Quenby.mp3", "drumsound.mp3"}});

TEST(Cradle, EveryThumbnailBringsItsOwnPicture) {
  for (const auto& [icon, result] : std::map<Icon, std::string>{{cradles, "craddle_%d_front.png"},
                                                                {pacifiers, "pacifier_use_%d.png"},
                                                                {toys, "toy_%d_Creadle.png"}}) {
    Player player(level);
    skipTo(player, icon);
    openPanel(player, icon);
    for (int slot = 1; slot <= 5; ++slot) {
      pick(player, slot);
      player.wait(0.55);
      EXPECT_TRUE(player.sees(numbered(result, slot))) << result << slot;
      player.wait(0.8);
    }
  }
}

TEST(Cradle, NoTouchIsOnBothDoneAndTheLastThumbnail) {
  for (const auto& [icon, last] : std::map<Icon, std::string>{{cradles, "craddle_thumb_5.png"},
                                                              {pacifiers, "pacifier_thumb_5.png"},
                                                              {toys, "toy_thumb_5_Creadle.png"}}) {
    Player player(level);
    skipTo(player, icon);
    openPanel(player, icon);
    const auto spriteOf = [&](const std::string& file) { return player.sightings(file).at(0).sprite; };
    // openPanel has waited 0.75 s since the tap on the icon, so the twelve samples run from 0.85
    // to 1.95 s after it.
    for (int moment = 0; moment < 12; ++moment) {
      player.wait(0.1);
      ASSERT_FALSE(spriteOf("done_btn_Quenby.png")->overlaps(*spriteOf(last))) << last;
    }
  }
}

TEST(Cradle, NeitherTheLampNorALaterIconAnswersBeforeItsTurn) {
  Player player(level);
  skipTo(player, radio);
  for (const Icon icon : {cradles, toys, pampering}) openPanel(player, icon);
  EXPECT_EQ(mood(player), "normal");
  tapIcon(player, radio);
  // The lamp must still ignore a tap 11.5 s into the radio, yet answer the one 0.6 s later, at
  // 12.1 s.
  player.wait(11.5);
  player.tap(lamp);
  EXPECT_TRUE(player.sees("lamp_on_Creadle.png"));

  player.wait(0.6);
  player.tap(lamp);
  player.wait(1);
  EXPECT_TRUE(player.sees("lamp_off_Creadle.png"));
  EXPECT_FALSE(player.sees(lampHand.file));
}

TEST(Cradle, APickAroundDoneLeavesNothingBehindAndTheLampStillAnswers) {
  for (const bool beforeDone : {true, false}) {
    SCOPED_TRACE(beforeDone);
    Player player(level);
    const auto pickAroundDone = [&](Icon icon, int slot) {
      openPanel(player, icon);
      // With beforeDone the thumbnail is picked on the open panel and again 0.3 s after Done,
      // otherwise just after Done. The late pick must count for nothing, so the drum is heard once
      // in the first case and not at all in the second.
      if (beforeDone) pick(player, slot);
      tapDone(player);
      player.wait(0.3);
      pick(player, slot);
      player.wait(1);
    };
    skipTo(player, pacifiers);
    pickAroundDone(pacifiers, 3);
    EXPECT_FALSE(player.sees("pacifier_use_3.png"));
    tapIcon(player, radio);
    player.tapAsHinted(lampHand);
    player.wait(1.8);
    ASSERT_TRUE(player.sees("lamp_off_Creadle.png"));

    pickAroundDone(toys, drum);
    EXPECT_EQ(player.heard("drumsound.mp3"), beforeDone ? 1 : 0);
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
    EXPECT_FALSE(sound().isMusicPaused());
  }
}

TEST(Cradle, APanelOpenedOverAnotherShowsAndAnswersAlone) {
  Player player(level);
  skipToFreePlay(player);
  openPanel(player, toys);
  player.wait(3);
  pick(player, helicopter);
  player.wait(1.5);
  openPanel(player, pacifiers);
  // The toys were not closed with Done, so opening the pacifiers has to take their thumbnails
  // away.
  EXPECT_FALSE(player.sees("toy_thumb_1_Creadle.png"));
  player.wait(2.5);
  pick(player, 4);
  player.wait(0.6);
  EXPECT_TRUE(player.sees("pacifier_use_4.png"));
}

TEST(Cradle, OneTapEndsHerCryingHoweverOftenItBegan) {
  Player player(level);
  skipToFreePlay(player);
  const int before = player.heard("crying_baby.mp3");
  tapIcon(player, pampering);
  player.wait(11);
  // The crying has begun twice more within 11 s but plays as one loop. A tap on another icon
  // leaves it going, and a single tap on pampering has to end it.
  ASSERT_EQ(player.heard("crying_baby.mp3"), before + 2);
  EXPECT_THAT(sound().loopingClips(), ElementsAre("crying_baby.mp3"));
  tapIcon(player, cradles);
  EXPECT_EQ(mood(player), "cry");
  tapIcon(player, pampering);
  EXPECT_EQ(mood(player), "happy");
  EXPECT_THAT(sound().loopingClips(), IsEmpty());
}

TEST(Cradle, APickAtTheEndOfAFlightGetsItsOwnPlaceAndSound) {
  Player player(level);
  skipTo(player, toys);
  openPanel(player, toys);
  pick(player, helicopter);
  // The second pick comes 4.3 s after the first, as the flight ends. The end of the first flight
  // must not stop the sound of the second, which is still looping 0.8 s later; after 4 s more the
  // helicopter rests and the music is back.
  player.wait(4.3);
  pick(player, helicopter);
  player.wait(0.8);
  EXPECT_THAT(player.placeOf("toy_5_Creadle.png"), IsNear(602, 335));
  EXPECT_THAT(sound().loopingClips(), ElementsAre("toy_Helicopter_Quenby.mp3"));
  player.wait(4);
  EXPECT_THAT(player.placeOf("toy_5_Creadle.png"), IsNear(610, 342));
  EXPECT_FALSE(sound().isMusicPaused());
}

TEST(Cradle, LeavingDuringTheRadioPutsTheSoundBack) {
  for (const bool byNext : {true, false}) {
    SCOPED_TRACE(byNext);
    Player player(level);
    skipToFreePlay(player);
    // Uses a toy panel after the pampering, as play does, so that Next is on show for the byNext
    // case.
    openPanel(player, toys);
    finishPanel(player);
    tapIcon(player, radio);
    player.wait(1);
    ASSERT_TRUE(sound().isMusicPaused());
    // The effects volume is 5 while the radio plays, and both ways out have to bring it back to
    // 1.2.
    ASSERT_EQ(sound().effectsVolume(), 5);

    player.tap(player.placeOf(byNext ? "next.png" : "menu.png"));
    if (!byNext) player.tap(player.waitFor("yes_Vosk.png"));
    player.waitForScene(byNext ? "loading_screen_complete" : "levelScreen");
    EXPECT_FALSE(sound().isMusicPaused());
    EXPECT_EQ(sound().effectsVolume(), 1.2);
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
  }
}

TEST(Cradle, NoInTheExitPopUpLeavesTheMusicAndTheVolumeAsTheyWere) {
  const struct {
    const char* playing;
    void (*play)(Player&);
    // Whether the music is paused a second after play returns; answering No must leave it that
    // way. The lambdas capture nothing, as play is a plain function pointer.
    bool pausesTheMusic;
  } cases[] = {
      {"nothing", [](Player& player) { skipTo(player, radio); }, false},
      {"the radio",
       [](Player& player) {
         skipTo(player, radio);
         tapIcon(player, radio);
       },
       true},
      {"the drum", [](Player& player) { playWith(player, drum); }, true},
      {"the helicopter", [](Player& player) { playWith(player, helicopter); }, true},
  };
  for (const auto& [playing, play, pausesTheMusic] : cases) {
    SCOPED_TRACE(playing);
    Player player(level);
    play(player);
    player.wait(1);
    ASSERT_EQ(sound().isMusicPaused(), pausesTheMusic);
    const double volume = sound().effectsVolume();

    player.tap(player.placeOf("menu.png"));
    player.tap(player.waitFor("no_Vosk.png"));
    EXPECT_EQ(sound().isMusicPaused(), pausesTheMusic);
    EXPECT_EQ(sound().effectsVolume(), volume);
  }
}

}  // namespace
}  // namespace wrenfield
