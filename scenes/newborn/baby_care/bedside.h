#pragma once

#include "scenes/common/tool_back_level.h"
#include "scenes/common/tray.h"
#include "scenes/newborn/target.h"

namespace wrenfield::baby_care {

inline constexpr Vec2 belly{383, 265};
inline constexpr Vec2 barPlace{35, 512};
inline constexpr HintPath trayToBelly{{195, 82}, {419, 243}};

/// The baby in her bed, and the tray and the progress bar that come in from the left.
class Bedside {
 public:
  explicit Bedside(ToolBackLevel& level);

  ToolBackLevel& level;
  Skeleton* const baby;
  ProgressBar bar;
  Tray tray;
  /// Never shown: the target of the spoon and the pacifier.
  Sprite* const mouth;

  void cry();
  void stopCrying() { crying.stop(); }
  /// Happy at once, and calm again after a while.
  void smileFor(double seconds);
  void laugh();

  void takeBarAway();

  /// A close-up that grows over the whole screen; it starts closed.
  Layer* addPopUp(const std::string& picture, int z = 0);

 private:
  HeldClip crying;
};

void openPopUp(Layer& popUp);
/// Waits a second first.
void closePopUp(Layer& popUp);

}  // namespace wrenfield::baby_care
