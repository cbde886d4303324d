#pragma once

#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {

/// The syrup, three drops of which turn the batter pink.
class Syrup {
 public:
  explicit Syrup(Kitchen& kitchen);

  Step dripping();

 private:
  void drip();

  Kitchen& kitchen;
  Tool bottle;
};

}  // namespace wrenfield::cake
