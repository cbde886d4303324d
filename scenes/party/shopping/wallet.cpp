/*
 * Shows the balance and lowers it at each purchase: pay() sets off the burst at once, and
 * coinValue() changes the number, stores it and logs it 0.1 s later.
 */
#include "scenes/party/shopping/wallet.h"

#include "engine/platform/log.h"
#include "shell/game_state.h"

namespace wrenfield::shopping {
namespace {

constexpr Burst spentCoins{.file = "Gen_Par.plist", .scale = 0.5};

}  // namespace

Wallet::Wallet(DecoLevel& level) : level(level) {
  const TextStyle style{.font = "arial.ttf", .size = 30, .colour = {164, 54, 192}, .bold = true};
  level.add<Sprite>("bag_coin_shopping.png", {593, 792});
  label = level.add(std::make_unique<Label>(std::to_string(coins), style), {583, 822});
}

void Wallet::pay(int price) {
  level.after(0.1, [this, price] { coinValue(price); });
  level.deco_particle(spentCoins, label->position(), 0);
}

void Wallet::coinValue(int price) {
  // The ten items cost 365 together and each is bought once, so the balance goes from 500 down to
  // 135.
  coins -= price;
  label->setText(std::to_string(coins));
  storeCoins(coins);
  logDebug("shopping", "Total_Coin---" + std::to_string(coins));
}

}  // namespace wrenfield::shopping
