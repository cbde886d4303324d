/*
 * Tests tools and the progress bar when a new move or touch comes before the last move has ended.
 * The workbench has one tool with separate pictures for tray and hand, and one that uses a single
 * picture for both. The fixture starts both sliding in from the left and offers them at once, so
 * they can be caught on the way.
 */
#include "scenes/common/level.h"
#include "scenes/common/progress_bar.h"
#include "tests/support/player.h"

namespace wrenfield {
namespace {

constexpr auto button = "spray_thumb_babyCareVosk.png";
constexpr auto inHand = "spray_use_1_babyCareVosk.png";
constexpr auto ownSprite = "pacifier_babayCareVosk.png";

struct Workbench : Level {
  Tool pair{*this, add<Sprite>(button, {-100, 200}), add<Sprite>(inHand, offStage)};
  Tool single{*this, add<Sprite>(ownSprite, {-100, 600})};
  ProgressBar bar{*this, {1200, 512}};
};

class Tools : public testing::Test {
 protected:
  Tools() {
    stage().replaceScene(std::make_unique<Workbench>());
    for (Tool* tool : {&bench().pair, &bench().single}) {
      tool->slideTo({400, tool->pickupPoint.y});
      tool->offer({});
    }
  }

  Workbench& bench() { return dynamic_cast<Workbench&>(player.game.scene()); }

  Player player;
};

TEST_F(Tools, CaughtWhileSlidingInShowAtTheFingerAndKeepTheirHome) {
  player.wait(0.5);
  // Off the tool's centre, so the check below shows that the tool jumps to the finger.
  const Vec2 caught = player.placeOf(ownSprite) + Vec2{20, 10};
  player.down(caught);
  // The slide would have ended within this second; if it still ran, it would pull the tool away
  // from the finger.
  player.wait(1);
  EXPECT_EQ(player.placeOf(ownSprite), caught);
  player.up();
  // Home is the end of the slide, not the place where the tool was caught.
  EXPECT_THAT(player.waitFor(ownSprite), IsNear(400, 600));
}

TEST_F(Tools, PickedAgainWhileFlyingBackStayInTheHand) {
  player.drag(player.waitFor(button), {600, 800});
  player.down({410, 190});
  player.wait(1);
  EXPECT_THAT(player.placeOf(inHand), IsNear(410, 190));
  EXPECT_FALSE(player.sees(button));

  player.up();
  EXPECT_THAT(player.waitFor(button), IsNear(400, 200));
  EXPECT_FALSE(player.sees(inHand));
}

TEST_F(Tools, TwoSlidesOfTheProgressBarDoNotAddUp) {
  bench().bar.slideIn({733, 512});
  player.wait(0.1);
  // Were the rest of the first slide to run alongside this one, the bar would go past 733.
  bench().bar.slideIn({733, 512});
  EXPECT_THAT(player.waitFor("progressbar1.png"), IsNear(733, 512));
}

}  // namespace
}  // namespace wrenfield
