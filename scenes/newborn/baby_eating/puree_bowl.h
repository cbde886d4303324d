#pragma once

#include "scenes/newborn/baby_eating/high_chair.h"
#include "scenes/newborn/spoon_feeding.h"

namespace wrenfield::baby_eating {

/// The bowl and the spoon on the baby's tray, from which she gets two spoonfuls of a puree.
class PureeBowl {
 public:
  struct Puree {
    const char* inBowl;
    const char* onSpoon;
    Colour colour;
    double arrowWait;
    /// Whether the spoon answers one more tap, to no effect, before it is cleared away.
    bool dipsOnceMore;
  };
  static constexpr Puree apple{
      "apple_puree_1_babyEatingVosk.png", "spoon_apple_puree_babyEatingVosk.png", {250, 208, 104}, 0.4, false};
  static constexpr Puree avocado{
      "avacado_1_mixtureVosk.png", "avacado_spoon_babayEatingVosk.png", {182, 220, 108}, 0.6, true};

  PureeBowl(Kitchen& kitchen, HighChair& chair);

  /// Includes the wipe after the meal; `wiped` must end the step.
  Step feeding(const Puree& puree, Callback wiped);

 private:
  void serve();
  void praiseDip();
  void dipOnceMore();
  void endMeal();
  void clearAway();

  Kitchen& kitchen;
  ToolBackLevel& level;
  HighChair& chair;
  Sprite* back;
  Sprite* contents;
  SpoonFeeding spoon;
  Sprite* front;
  Puree served = apple;
  Callback afterWipe;
};

}  // namespace wrenfield::baby_eating
