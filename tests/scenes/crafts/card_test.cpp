/*
 * Plays the card level and tests its panels, tools and hints. A card is decorated from six tabbed
 * panels, then covered, glued, folded shut and sealed, and the playTo helpers stop before a given
 * stage so that a test can go on from there. One table row describes a panel by its tab and the
 * name patterns of its buttons and of the pieces they put on the card. Many tests touch things in
 * the middle of a move, so their waits are chosen to fall inside or just after it.
 */
#include "engine/render/snapshot.h"
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int level = 1;
constexpr Vec2 done{686, 204};
constexpr Vec2 flap{404, 652};
constexpr Vec2 glueCorner{170, 800};
constexpr Vec2 bareTable{690, 600};

struct Panel {
  int tab;
  const char* option;
  const char* element;
};

constexpr Panel cards{1, "Panel_Card_%d.png", "Card_%d.png"};
constexpr Panel titles{2, "panelBabyShower%d.png", "babyShower%d.png"};
constexpr Panel days{3, "Panel_Day%d.png", "useDay%d.png"};
constexpr Panel stickers{4, "Panel_sticker%d.png", "sticker%d.png"};
constexpr Panel texts{5, "text%d.png", "use_Text%d.png"};
constexpr Panel ribbons{6, "Panel_Ribbon_%d.png", "Ribbon_%d.png"};
// Tab 0 means that no tab opens this panel: the seals come up by themselves once the card is
// closed, so they are used with pick alone.
constexpr Panel seals{0, "cards_sticker%d.png", "cards_usesticker%d.png"};

void pressTab(Player& player, const Panel& panel) {
  player.tap(player.placeOf(numbered("panel_Card%d.png", panel.tab)));
}

void open(Player& player, const Panel& panel) {
  pressTab(player, panel);
  player.wait(2.9);
}

void pick(Player& player, const Panel& panel, int number) {
  player.tap(player.placeOf(numbered(panel.option, number)));
}

/// Drags the list of texts by the gaps between its buttons.
void scrollTo(Player& player, int number) {
  const std::string wanted = numbered(texts.option, number);
  // Stops when the wanted text is on screen with its centre beyond x = 60, or after five swipes.
  for (int swipe = 0; swipe < 5 && !(player.sees(wanted) && player.placeOf(wanted).x > 60); ++swipe) {
    for (int other = 1; other <= 5; ++other) {
      if (!player.sees(numbered(texts.option, other))) continue;
      // Starts 164 to the right of the first visible text it finds, because a press on a text
      // would pick it up. Pulling right brings in what lies to the left; text 5 is already in view
      // when the panel opens.
      const Vec2 gap = player.placeOf(numbered(texts.option, other)) + Vec2{164, 0};
      player.drag(gap, gap + Vec2{250, 0});
      break;
    }
    player.wait(0.5);
  }
}

void choose(Player& player, const Panel& panel, int number) {
  open(player, panel);
  // The texts are the one panel that needs scrolling before a pick.
  if (panel.tab == texts.tab) scrollTo(player, number);
  pick(player, panel, number);
  player.wait(2.1);
}

void decorate(Player& player) {
  // The tabs do not answer until the opening is over; a press at 2.7 seconds is still ignored.
  player.wait(3.6);
  player.look("tabs");
  for (const Panel& panel : {cards, titles, days, stickers, texts, ribbons}) {
    choose(player, panel, panel.tab == texts.tab ? 4 : 1);
    player.look("chosen");
  }
}

void playToTheCover(Player& player) {
  decorate(player);
  player.tap(done);
}

void playToTheGlue(Player& player) {
  playToTheCover(player);
  player.followHint();
}

// Expects the glue stick to be the current hint. The tap is the one on the flap, which answers
// only after the first glue line is drawn.
void glueAndClose(Player& player) {
  player.followHint();
  player.wait(1.5);
  player.look("gluing");
  player.tapAsHinted();
  player.wait(2.9);
}

void seal(Player& player) {
  pick(player, seals, 1);
  player.wait(2.1);
  player.look("sealed");
  player.tap(player.placeOf("done.png"));
}

void play(Player& player) {
  playToTheGlue(player);
  glueAndClose(player);
  seal(player);
}

const bool registered = registerWalkthrough({level, "CardDecoration", play});

TEST(Card, EveryOptionTakesThePlaceOfTheOneBefore) {
  Player player(level);
  // Looks at all five pieces, so it catches an old one left behind as well as a new one that is
  // missing.
  const auto expectOnly = [&](const Panel& panel, int chosen) {
    for (int number = 1; number <= 5; ++number) {
      EXPECT_EQ(player.sees(numbered(panel.element, number)), number == chosen) << panel.element << number;
    }
  };
  player.wait(3.6);
  // Five rounds over six panels make 30 choices, and from the second round on each one replaces
  // another.
  for (int number = 5; number >= 1; --number) {
    for (const Panel& panel : {cards, titles, days, stickers, texts, ribbons}) {
      choose(player, panel, number);
      expectOnly(panel, number);
    }
    player.look("card");
  }
  player.tap(done);
  player.followHint();
  glueAndClose(player);
  for (int number = 1; number <= 5; ++number) {
    pick(player, seals, number);
    player.wait(2.1);
    expectOnly(seals, number);
    player.look("seal");
  }
}

TEST(Card, TabsWaitForTheStartForTheCardAndForEachOther) {
  Player player(level);
  player.wait(2.7);
  pressTab(player, cards);
  player.wait(0.9);
  // By now the opening is over, but no card has been chosen yet, so the titles still stay shut.
  pressTab(player, titles);
  EXPECT_EQ(player.heard("button_press.mp3"), 0);

  open(player, cards);
  pick(player, cards, 2);
  player.wait(0.6);
  // Comes while the chosen card is still on its way, so the count remains at the single press that
  // opened the cards.
  pressTab(player, titles);
  EXPECT_EQ(player.heard("button_press.mp3"), 1);
  player.wait(0.2);
  open(player, titles);
  EXPECT_THAT(player.placeOf("panelBabyShower1.png"), IsNear(131, 80));
  EXPECT_FALSE(player.sees("Panel_Card_1.png"));
}

TEST(Card, ATextFliesFromTheFingerAndDoneThenWaitsForATouch) {
  Player player(level);
  player.wait(3.6);
  for (const Panel& panel : {cards, titles, days, stickers, ribbons}) choose(player, panel, 3);
  open(player, texts);
  const Vec2 finger = player.placeOf("text5.png") + Vec2{80, -30};
  player.down(finger);
  // The finger is about 85 from the button's centre, so a piece that started at the button would
  // fail this limit of 40.
  EXPECT_LT((player.placeOf("use_Text5.png") - finger).length(), 40);
  player.up();
  player.wait(2);
  EXPECT_FALSE(player.sees("done.png"));

  // Pressed while it still pops in, Done must not grow back.
  player.tap(bareTable);
  player.wait(0.05);
  player.tap(done);
  player.waitFor("cover_close.png");
  EXPECT_FALSE(player.sees("done.png"));
}

TEST(Card, DoneRightAfterTheTextTabLeavesTheSealsFree) {
  Player player(level);
  decorate(player);
  pressTab(player, texts);
  // Done is pressed while the texts are just starting to open. They must not turn up later and get
  // in the way of the seals.
  player.tap(done);
  player.followHint();
  glueAndClose(player);
  pick(player, seals, 2);
  player.wait(1);
  EXPECT_TRUE(player.sees("cards_usesticker2.png"));
}

TEST(Card, AnOptionThatOvershootsOntoDoneIsOnlyPicked) {
  // Lies 44 left of and 44 below the centre of Done, where option 5 passes as its panel swings in.
  constexpr Vec2 cornerOfDone{642, 160};
  const auto raiseRibbons = [](Player& player) {
    decorate(player);
    pressTab(player, cards);
    player.wait(1.1);
    pressTab(player, ribbons);
    player.wait(0.6);
  };
  const auto raiseSeals = [](Player& player) {
    playToTheGlue(player);
    player.followHint();
    player.wait(1.5);
    player.tap(flap);
  };
  const struct {
    void (*raise)(Player&);
    Panel panel;
  } rows[] = {{raiseRibbons, ribbons}, {raiseSeals, seals}};

  for (const auto& [raise, panel] : rows) {
    const std::string option = numbered(panel.option, 5);
    SCOPED_TRACE(option);
    Player player(level);
    raise(player);
    // Waits for the very moment when the option covers that corner. The tap must then go to the
    // option alone, so Done has to be still there afterwards.
    player.waitUntil("the overshoot", [&] {
      return player.sees(option) && player.sightings(option)[0].box.contains(cornerOfDone);
    });
    player.tap(cornerOfDone);
    player.wait(2);
    EXPECT_TRUE(player.sees(numbered(panel.element, 5)));
    EXPECT_TRUE(player.sees("done.png"));
  }
}

TEST(Card, TheSecondGlueLineGrowsFromWhereTheStickTurns) {
  Player player(level);
  playToTheGlue(player);
  player.down(player.waitFor("useStick.png"));
  player.move(glueCorner);
  // Holds the second glue line and nothing else, so no other sprite can cause a difference between
  // the pictures.
  const std::vector<const Node*> line{player.sightings("glue2.png").at(0).sprite};
  const auto isGlued = [&](const Rect& area) {
    saveSnapshot("line.png", area, line);
    saveSnapshot("bare.png", area, {});
    // The files must be fully written before they are read back and compared.
    stage().writer.finish();
    return stage().files.readData("line.png") != stage().files.readData("bare.png");
  };
  const Rect bySeal{{445, 685}, {40, 40}};
  const Rect byCorner{{570, 790}, {40, 40}};

  // At 1.5 seconds the line has reached the area by the seal but not the one by the corner; 0.6
  // seconds later it covers both, which gives its direction.
  player.wait(1.5);
  EXPECT_TRUE(isGlued(bySeal));
  EXPECT_FALSE(isGlued(byCorner));
  player.wait(0.6);
  EXPECT_TRUE(isGlued(byCorner));
}

TEST(Card, AToolGrabbedOnItsWayInGoesHomeAndRestsBeforeTheNextPick) {
  const struct {
    void (*reach)(Player&);
    const char* file;
    Vec2 home;
  } tools[] = {{playToTheCover, "cover_close.png", {682, 386}}, {playToTheGlue, "useStick.png", {707, 141}}};

  for (const auto& [reach, file, home] : tools) {
    SCOPED_TRACE(file);
    Player player(level);
    reach(player);
    player.waitUntil("the overshoot",
                     [&] { return player.sees(file) && player.placeOf(file).x < home.x - 100; });
    player.tap(player.placeOf(file));
    player.wait(0.55);
    EXPECT_THAT(player.placeOf(file), IsNear(home.x, home.y));

    // Too early, as the tool has only just come home, so it must not follow the finger. After 0.2
    // seconds more the same grab works.
    player.drag(home, bareTable);
    EXPECT_THAT(player.placeOf(file), IsNear(home.x, home.y));
    player.wait(0.2);
    player.down(home);
    player.wait(1);
    player.glide(bareTable);
    EXPECT_THAT(player.placeOf(file), IsNear(bareTable.x, bareTable.y));
    EXPECT_FALSE(player.sees(usualHand.file));
    player.up();
    EXPECT_THAT(sound().loopingClips(), IsEmpty());
    // The hand keeps away while the tool is held and must be back within 0.6 seconds of the
    // release.
    player.wait(0.6);
    EXPECT_TRUE(player.sees(usualHand.file));
  }
}

TEST(Card, TheFlapWaitsForTheFirstGlueLineAndClosesOnce) {
  Player player(level);
  playToTheGlue(player);
  player.down(player.waitFor("useStick.png"));
  player.move(glueCorner);
  player.up();
  player.wait(0.8);
  // The glue line is still being drawn, as its looping sound shows, so the flap must not move.
  player.tap(flap);
  EXPECT_THAT(sound().loopingClips(), ElementsAre("taka_levena.mp3"));
  EXPECT_FALSE(player.sees("card3.png"));

  player.wait(0.3);
  for (int tap = 1; tap <= 3; ++tap) {
    // Goes straight to the input with no waiting in between, so three presses arrive before the
    // flap has had time to close.
    stage().input.press(flap);
    stage().input.release();
  }
  player.wait(4);
  EXPECT_EQ(player.heard("popup_close.mp3"), 1);
  EXPECT_THAT(player.placeOf("cards_sticker1.png"), IsNear(131, 86));
  EXPECT_FALSE(player.sees(usualHand.file));
}

}  // namespace
}  // namespace wrenfield
