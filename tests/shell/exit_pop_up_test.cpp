#include <sstream>

#include "tests/support/player.h"

namespace wrenfield {
namespace {

constexpr Vec2 no{636, 80};

/// The sprites that a child can see, in drawing order: their pictures and where they are.
std::vector<std::string> seenSprites(Player& player) {
  std::vector<std::string> seen;
  for (const Sighting& sighting : player.game.sprites()) {
    if (!isSeen(sighting)) continue;
    const auto& [origin, size] = sighting.box;
    std::ostringstream line;
    line << sighting.sprite->file() << ' ' << origin.x << ' ' << origin.y << ' ' << size.width << ' '
         << size.height;
    seen.push_back(line.str());
  }
  return seen;
}

/// The first tool that a level has dragged: how to reach it, and where it is taken from and to.
struct FirstTool {
  int level;
  void (*reach)(Player&);
  HintPath (*watch)(Player&);
};

void atOnce(Player&) {}
HintPath usualHint(Player& player) { return player.watchHint(); }
HintPath princessHint(Player& player) { return player.watchHint(princessHand); }

void openTheMedicines(Player& player) { player.tap(player.waitFor("panel_button_1.png")); }
HintPath careHint(Player& player) { return player.watchHint({"hand.png", {-45, 45}}); }

void decorateTheRoom(Player& player) {
  player.waitUntil("the arrow", [&] { return player.sees(usualHand.file); });
  player.wait(0.25);
  player.tapAsHinted();
  for (const int number : {7, 1, 2, 3, 5, 6}) {
    player.wait(0.3);
    player.tap({5 + 100.0 * number, 60});
  }
}

void waitForTheBackKey(Player& player) { player.wait(1.7); }
HintPath tissueToTheDust(Player&) { return {{643, 125}, {432, 395}}; }

// A level of each template: the newborn levels' tools, the hospital's, the care level's, the cake's and the
// carriage's.
const FirstTool templates[] = {
    {14, atOnce, usualHint},
    {7, atOnce, princessHint},
    {3, openTheMedicines, careHint},
    {10, decorateTheRoom, usualHint},
    {9, waitForTheBackKey, tissueToTheDust},
};

/// Picks the tool up and carries it a quarter of the way, short of anything that it acts on.
HintPath startCarrying(Player& player, const FirstTool& tool) {
  tool.reach(player);
  const HintPath path = tool.watch(player);
  player.down(path.from);
  player.glide(blend(path.from, path.to, 0.25));
  return path;
}

TEST(ExitPopUp, EndsAHeldTouchAsAReleaseWouldAndTheLevelGoesOnAfterNo) {
  for (const FirstTool& tool : templates) {
    SCOPED_TRACE(tool.level);
    std::vector<std::string> afterARelease;
    {
      Player player(tool.level);
      startCarrying(player, tool);
      player.up();
      player.wait(1.5);
      afterARelease = seenSprites(player);
    }

    Player player(tool.level);
    const HintPath path = startCarrying(player, tool);
    player.game.back();
    ASSERT_TRUE(player.sees("exit-popup_Vosk.png"));
    const auto behindThePopUp = seenSprites(player);
    player.glide(path.to);
    player.rub(path.to, 300);
    player.up();
    EXPECT_EQ(seenSprites(player), behindThePopUp);

    // A release lets one frame pass; the pause began without one, and a tap on No lets two pass.
    player.tap(no);
    player.wait(1.5 - secondsPerFrame);
    EXPECT_EQ(seenSprites(player), afterARelease);
  }
}

}  // namespace
}  // namespace wrenfield
