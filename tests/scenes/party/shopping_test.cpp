/*
 * Plays the shop level, where a bubble asks for one good after another and a tap on the right good
 * buys it. awaitWish reads the request and gives its row of wishes, goToShelf uses the arrows to
 * bring up the row's shelf, and buyNext joins the two and taps the good. The tests compare the
 * coins, the log and the sounds with that table, and check taps that must have no effect. The last
 * one measures the stock plan itself against the princess's box on screen.
 */
#include <set>

#include "engine/platform/log.h"
#include "engine/skeleton/skeleton.h"
#include "scenes/party/shopping/stock.h"
#include "shell/game_state.h"
#include "tests/support/walkthrough.h"

namespace wrenfield {
namespace {

using testing::Contains;
using testing::ElementsAreArray;

constexpr int level = 5;
constexpr Vec2 nextArrow{700, 50};
constexpr Vec2 previousArrow{600, 50};
constexpr Vec2 bag{450, 200};
constexpr const char* purchaseClip = "item_dust 11.mp3";

struct Wish {
  const char* picture;
  int shelf;
  Vec2 place;
  int price;
};

// The order is that of the request pictures: thinking_popup_5_shopping.png stands for index 4, the
// fifth row. The prices add up to 365, which leaves 135 of the 500 coins at the start.
constexpr Wish wishes[] = {
    {"milk_bottle_purchase_shopping.png", 0, {391, 558}, 30},
    {"toy_2_shopping.png", 0, {239, 661}, 25},
    {"1_shopping.png", 0, {646, 661}, 15},
    {"baby_oil_shopping.png", 0, {615, 451}, 40},
    {"flor_purchase_shopping.png", 1, {649, 445}, 55},
    {"cream_purchase_shopping.png", 1, {418, 665}, 50},
    {"choclate_purchase_shopping.png", 1, {506, 545}, 40},
    {"flower_purchase_shopping.png", 2, {493, 564}, 30},
    {"strawberry_purchase_shopping.png", 2, {636, 662}, 55},
    {"corn_purchase_shopping.png", 2, {279, 449}, 25},
};

int shelfShown(Player& player) {
  // Told by a good that is not among the wishes and so is not bought; shelf 2 is assumed when
  // neither is seen.
  return player.sees("toy_1_shopping.png") ? 0 : player.sees("chips_shopping.png") ? 1 : 2;
}

const Wish& awaitWish(Player& player) {
  player.waitUntil("a request", [&] { return player.sees("thinking_popup_shopping.png"); });
  player.wait(0.2);
  // The search ends at 10 without looking for that picture, so the index stays in range.
  int number = 1;
  while (!player.sees(numbered("thinking_popup_%d_shopping.png", number)) && number < 10) ++number;
  return wishes[number - 1];
}

void goToShelf(Player& player, int shelf) {
  // Two taps are enough to cross three shelves, and the 0.25 s between them matters, because an
  // arrow tapped again at once does not answer.
  for (int taps = 0; taps < 2 && shelfShown(player) != shelf; ++taps) {
    player.tap(shelfShown(player) < shelf ? nextArrow : previousArrow);
    player.wait(0.25);
  }
}

const Wish& buyNext(Player& player) {
  const Wish& wish = awaitWish(player);
  goToShelf(player, wish.shelf);
  player.look("request");
  player.tap(player.placeOf(wish.picture));
  return wish;
}

void shop(Player& player) {
  for (std::size_t bought = 0; bought < std::size(wishes); ++bought) {
    buyNext(player);
    // Alternating the wait shows the purchase at two moments, 0.4 s and 1.1 s after the tap.
    player.wait(bought % 2 ? 1.1 : 0.4);
    player.look("bought");
  }
}

const bool registered = registerWalkthrough({level, "Shopping_View", shop});

TEST(Shopping, EachItemIsAskedOnceAndPaidFromTheWallet) {
  Player player(level);
  std::string logged;
  logSinks().debug = [&](std::string_view, std::string_view text) { logged = text; };
  const int earned = Total_Coin;
  int coins = 500;
  std::set<const Wish*> bought;
  while (bought.size() < std::size(wishes)) {
    EXPECT_EQ(player.find<Label>().text(), std::to_string(coins));
    const Wish& wish = buyNext(player);
    // Rows are told apart by address, which works because buyNext returns a reference into wishes.
    ASSERT_TRUE(bought.insert(&wish).second) << wish.picture;
    player.wait(1.1);
    coins -= wish.price;
    EXPECT_THAT(player.events, Contains("store\tTotalGameCoin\t" + std::to_string(coins)));
    EXPECT_EQ(logged, "Total_Coin---" + std::to_string(coins));
    // Also shows that the only teddy is gone from its shelf.
    EXPECT_LT((player.placeOf(wish.picture) - bag).length(), 0.01) << wish.picture;
  }
  EXPECT_EQ(player.find<Label>().text(), "135");
  EXPECT_EQ(Total_Coin, earned);
  EXPECT_FALSE(player.sees("next.png"));
  for (const char* praise : {"amazing.mp3", "great.mp3", "excellent.mp3"}) EXPECT_EQ(player.heard(praise), 1);

  player.wait(2);
  for (const Wish& wish : wishes) player.tap(wish.place);
  EXPECT_EQ(player.heard(purchaseClip), 10);
  EXPECT_EQ(player.heard("cheer.mp3"), 1);
}

TEST(Shopping, NothingIsBoughtThroughAHiddenShelfOrByTheWrongGood) {
  int wishesOnHiddenShelves = 0;
  for (unsigned seed = 1; seed <= 8; ++seed) {
    Player player(level, {.seed = seed});
    const Wish& wanted = awaitWish(player);
    SCOPED_TRACE(wanted.picture);
    if (wanted.shelf != 0) {
      ++wishesOnHiddenShelves;
      player.tap(wanted.place);
    }
    goToShelf(player, wanted.shelf);
    for (const Wish& other : wishes) {
      if (other.shelf == wanted.shelf && &other != &wanted) player.tap(other.place);
    }
    EXPECT_EQ(player.heard(purchaseClip), 0);

    player.tap(wanted.place);
    player.tap(wanted.place);
    EXPECT_EQ(player.heard(purchaseClip), 1);
  }
  // Without at least one first wish on another shelf, the tap through a hidden shelf would not
  // have been tried under these seeds.
  EXPECT_GT(wishesOnHiddenShelves, 0);
}

TEST(Shopping, ArrowsStopAtTheEndsAndRestWhileLocked) {
  Player player(level);
  player.wait(2.3);
  player.tap(nextArrow);
  EXPECT_EQ(shelfShown(player), 0);

  const Wish& wish = awaitWish(player);
  std::vector<int> visited;
  for (const Vec2 arrow : {previousArrow, nextArrow, nextArrow, nextArrow, previousArrow, previousArrow}) {
    player.tap(arrow);
    // The second tap of each pair must be ignored: otherwise the first move forward would go from
    // shelf 0 to 2 and not to 1.
    player.tap(arrow);
    player.wait(0.25);
    visited.push_back(shelfShown(player));
  }
  EXPECT_THAT(visited, ElementsAreArray({0, 1, 2, 2, 1, 0}));

  buyNext(player);
  player.wait(1.3);
  // The arrow is chosen to point towards an existing shelf, so staying put is due to the lock and
  // not to the end of the row.
  player.tap(wish.shelf == 0 ? nextArrow : previousArrow);
  EXPECT_EQ(shelfShown(player), wish.shelf);
}

// Boxes that only touch share no area, and no tap can fall on both.
bool shareArea(const Rect& one, const Rect& other) {
  return one.left() < other.right() && other.left() < one.right() && one.bottom() < other.top() &&
         other.bottom() < one.top();
}

Rect seenBox(Player& player, const std::string& picture, Vec2 near) {
  // A picture can be on screen more than once, as goods may share a tag, so the place decides.
  // Centres are in screen units and near in scene units, hence the conversion.
  for (const Sighting& sighting : player.sightings(picture)) {
    if ((player.game.scene().fromScreen(sighting.box.centre()) - near).length() < 1) return sighting.box;
  }
  ADD_FAILURE() << picture << " is not to be seen at " << near.x << ", " << near.y;
  return {};
}

TEST(Shopping, EveryGoodAndItsTagAreInFullViewAndTheGoodsApart) {
  Player player(level);
  awaitWish(player);
  const auto& princess = player.find<engine::Skeleton>();
  for (int shelf = 0; shelf < std::ssize(shopping::shelfPlan); ++shelf) {
    goToShelf(player, shelf);
    // Brought to screen units as well, since the goods' boxes are in them.
    const Rect hidden = princess.parent()->toScreen()(princess.drawnBox());
    std::vector<std::pair<const char*, Rect>> goods;
    for (const shopping::Good& good : shopping::shelfPlan[shelf].goods) {
      const Rect box = seenBox(player, good.picture, good.place);
      const Vec2 tagPlace{good.place.x, good.tagY};
      EXPECT_FALSE(shareArea(hidden, box)) << "the princess hides " << good.picture;
      EXPECT_FALSE(shareArea(hidden, seenBox(player, numbered("tag_%d_shopping.png", good.tag), tagPlace)))
          << "the princess hides the price of " << good.picture;
      // Comparing with the goods already listed tests each pair once.
      for (const auto& [other, otherBox] : goods)
        EXPECT_FALSE(shareArea(box, otherBox)) << good.picture << " and " << other;
      goods.emplace_back(good.picture, box);
    }
  }
}

}  // namespace
}  // namespace wrenfield
