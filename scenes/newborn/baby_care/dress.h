#pragma once

#include <array>

#include "scenes/newborn/baby_care/bedside.h"

namespace wrenfield::baby_care {

/// The dress is put on, and its two shoulder clips are closed in a close-up.
class Dress {
 public:
  Dress(Bedside& bed, const Node* bellyTarget);

  Step dressing();

 private:
  struct Clip {
    Clip(Bedside& bed, Node& popUp, int number);

    Sprite* guide;
    Sprite* open;
    Sprite* closed;
    HintArrow arrow;
  };

  void putOn();
  void zoomIn();
  void close(Clip& clip);

  Bedside& bed;
  ToolBackLevel& level;
  const Node* bellyTarget;
  Tool dress;
  Sprite* fastened;
  Layer* popUp;
  std::array<Clip, 2> clips;
  int doneCount = 0;
};

}  // namespace wrenfield::baby_care
