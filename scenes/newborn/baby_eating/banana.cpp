/*
 * Peels the banana through a loop of taps: peel() asks for the next one until the count reaches
 * four, then finishes the step.
 */
#include "scenes/newborn/baby_eating/banana.h"

namespace wrenfield::baby_eating {

Banana::Banana(Kitchen& kitchen)
    : kitchen(kitchen),
      level(kitchen.level),
      banana(level.add<Sprite>("banana_ani_1_babyEatingVosk.png", parked({327, 477}))) {}

Step Banana::peeling(Callback gone) {
  const auto come = [this] {
    comeIn({banana});
    askForPeel(1);
  };
  const auto back = [this, gone] {
    goOut({banana});
    kitchen.changeUnderFlash(1, gone);
  };
  return {.come = come, .back = back, .pause = 2.5};
}

void Banana::askForPeel(double arrowWait) {
  level.askForTap(banana, {448, 499}, arrowWait, [this] { peel(); });
}

void Banana::peel() {
  // The first tap makes peels 1 and shows picture 2; the fourth shows picture 5. Picture 1 is the
  // unpeeled start.
  banana->setPicture(numbered("banana_ani_%d_babyEatingVosk.png", ++peels + 1));
  level.GenralParticleSmall({412, 527});
  level.praiseAfter(0.1);
  if (peels == 4) return level.steps.finish(1.5);
  level.after(0.5, [this] { askForPeel(0); });
}

}  // namespace wrenfield::baby_eating
