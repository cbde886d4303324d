#pragma once

#include "scenes/princess/princess_bath/scrubbing.h"

namespace wrenfield::princess_bath {

/// The foam that a hand works up in her hair, and the bubbles that the soap leaves on her.
class Lather {
 public:
  explicit Lather(Bathroom& room);

  const Parts foamBubbles;
  const Parts soapBubbles;

  Step massaging();
  Step soaping();

 private:
  Bathroom& room;
  Tool massageHand;
  Tool soap;
};

}  // namespace wrenfield::princess_bath
