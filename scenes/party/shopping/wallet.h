#pragma once

#include "scenes/party/deco_level.h"

namespace wrenfield::shopping {

/// The coins to shop with. It is full at every visit, and has nothing to do with the coins that levels earn.
class Wallet {
 public:
  explicit Wallet(DecoLevel& level);

  void pay(int price);

 private:
  void coinValue(int price);

  DecoLevel& level;
  int coins = 500;
  Label* label;
};

}  // namespace wrenfield::shopping
