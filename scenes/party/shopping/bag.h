#pragma once

#include "scenes/party/deco_level.h"

namespace wrenfield::shopping {

/// The shopping bag, which slides in by itself. Build it after the shelves, so that its front covers what it
/// holds.
class Bag {
 public:
  explicit Bag(DecoLevel& level);

  /// The purchase flies in from where it is, in 1 s, and stays.
  void receive(Node& purchase);

 private:
  DecoLevel& level;
  Sprite* back;
  Sprite* front;
};

}  // namespace wrenfield::shopping
