#pragma once

#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {

/// The sugar jar, which is shaken over the bowl.
class Sugar {
 public:
  explicit Sugar(Kitchen& kitchen);

  Step pouring();

 private:
  void pour();

  Kitchen& kitchen;
  Tool jar;
  Emitter* grains;
};

}  // namespace wrenfield::cake
