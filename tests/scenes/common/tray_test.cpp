/*
 * Tests a tray that carries a tool in from the left and out again. Bringing and taking away last
 * one second each, and a trip may be cut short by its opposite. The exact comparisons require both
 * sprites to stop right on their places.
 */
#include "scenes/common/tray.h"

#include "scenes/common/level.h"
#include "tests/support/player.h"

namespace wrenfield {
namespace {

constexpr Vec2 trayPlace{167, 82};
constexpr Vec2 onTray{169, 89};
// The tray and the tool wait at the same x but keep their own heights, so their trips are purely
// horizontal.
constexpr Vec2 trayWaiting{-350, 82};
constexpr Vec2 toolWaiting{-350, 89};

struct Bedside : Level {
  Tray tray{*this, trayPlace, trayWaiting.x};
  Tool pacifier{*this, add<Sprite>("pacifier_babayCareVosk.png", toolWaiting)};
};

class Trays : public testing::Test {
 protected:
  Trays() { stage().replaceScene(std::make_unique<Bedside>()); }

  Bedside& bed() { return dynamic_cast<Bedside&>(player.game.scene()); }
  Vec2 tray() { return bed().tray.sprite->position(); }
  Vec2 tool() { return bed().pacifier.button->position(); }

  Player player;
};

TEST_F(Trays, BringTheToolInASecondAndTakeItBackToWaitBeside) {
  bed().tray.bring(bed().pacifier, onTray);
  player.wait(0.5);
  EXPECT_GT(tray().x, trayWaiting.x);
  EXPECT_LT(tray().x, trayPlace.x);
  player.wait(0.5);
  EXPECT_EQ(tray(), trayPlace);
  EXPECT_EQ(tool(), onTray);

  bed().tray.takeAway(bed().pacifier);
  player.wait(1);
  EXPECT_EQ(tray(), trayWaiting);
  EXPECT_EQ(tool(), toolWaiting);
}

// Moves add up, so a tray sent away while it still comes in must give up its way in.
TEST_F(Trays, SentAwayWhileComingInEndBesideTheScreen) {
  bed().tray.bring(bed().pacifier, onTray);
  player.wait(0.5);
  bed().tray.takeAway(bed().pacifier);
  // A full second is enough from halfway in, and both must end where they first waited.
  player.wait(1);
  EXPECT_EQ(tray(), trayWaiting);
  EXPECT_EQ(tool(), toolWaiting);

  // The same reversal for the tray alone, through the calls that take no tool.
  bed().tray.comeIn();
  player.wait(0.5);
  bed().tray.leave();
  player.wait(1);
  EXPECT_EQ(tray(), trayWaiting);
}

}  // namespace
}  // namespace wrenfield
