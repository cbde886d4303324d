#pragma once

#include <bitset>

#include "scenes/party/shopping/bag.h"
#include "scenes/party/shopping/princess.h"
#include "scenes/party/shopping/shelves.h"
#include "scenes/party/shopping/wallet.h"

namespace wrenfield::shopping {

/// Level 5: the princess asks for ten items in a random order, and each is found on the shelves and bought.
class Shopping_View : public DecoLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Shopping_View>(); }

  Shopping_View();

  bool onTouchBegan(const Touch& touch) override;

 private:
  void randomItem();
  void buy();

  // In drawing order.
  Shelves shelves{*this};
  Princess princess{*this};
  Bag bag{*this};
  Wallet wallet{*this};

  int wanted = 0;
  std::bitset<std::size(items)> asked;
  Timer nextRequest{*this, [this] { randomItem(); }};
};

}  // namespace wrenfield::shopping
