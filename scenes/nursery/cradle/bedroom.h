#pragma once

#include "scenes/common/design_space.h"

namespace wrenfield::cradle {

/// The cradles to choose from, numbered from 1.
inline constexpr int cradleCount = 5;

/// The room, and the baby in her cradle with what lies beside her.
class Bedroom {
 public:
  explicit Bedroom(Node& level);

  /// "sad", "normal", "happy" or "cry".
  void setMood(const char* animation) { baby->play(1, animation); }
  /// Starts decoding every cradle, so that the one picked shows without a late frame.
  void prepareCradles();
  void changeCradle(int number);
  /// Night falls, and stays.
  void switchLampOff();

  // In drawing order, but for the night, which lies over all the others.
  Sprite* const background;
  Sprite* const night;
  Sprite* const lamp;
  Sprite* const cradleBack;
  Skeleton* const baby;
  Skeleton* const drum;
  Sprite* const blanket;
  Sprite* const toy;
  Sprite* const cradleFront;

 private:
  std::vector<PictureRef> cradlesAhead;
};

}  // namespace wrenfield::cradle
