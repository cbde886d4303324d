#pragma once

#include "scenes/common/work_clip.h"
#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {

/// The beater, which turns what is in the bowl into batter, move by move.
class Beater {
 public:
  explicit Beater(Kitchen& kitchen);

  Step mixing();

 private:
  void stir(Vec2 finger);
  void showBatter(float percent);
  void liftOut();

  Kitchen& kitchen;
  Tool beater;
  /// It stays off screen.
  Bar* progress;
  WorkClip whirr;
};

}  // namespace wrenfield::cake
