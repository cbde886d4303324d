#pragma once

#include "scenes/party/deco_level.h"

namespace wrenfield::shopping {

/// The princess in the shop, and the thought bubble that shows what she wants.
class Princess {
 public:
  explicit Princess(Node& level);

  /// Takes an index in `items`.
  void thinkOf(int item);
  void stopThinking();

 private:
  Sprite* bubble;
  Sprite* request;
};

}  // namespace wrenfield::shopping
