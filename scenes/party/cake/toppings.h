#pragma once

#include "scenes/party/cake/ornament_buttons.h"

namespace wrenfield::cake {

/// The baked cake on its plate, in front of the kitchen, and the four things that go on it.
class Toppings {
 public:
  explicit Toppings(DecoLevel& level);

  /// `topped` is called at the fourth topping.
  void open(Callback topped);
  void leave() { layer->hide(); }

 private:
  Layer* layer;
  OrnamentButtons buttons;
};

}  // namespace wrenfield::cake
