/*
 * Serves either puree with one set of sprites, whose pictures are changed as a meal begins. The
 * spoon drives the meal through its callbacks, which make the chair eat and, at the end, clear the
 * bowl and offer the tissue. `served` and `afterWipe` hold a single meal and are read until it is
 * over, so two meals must not overlap.
 */
#include "scenes/newborn/baby_eating/puree_bowl.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 bowlPlace{412, 259};
constexpr HintPath spoonToMouth{{554, 297}, {453, 374}};
constexpr SpoonFeeding::Places spoonPlaces{.inBowl = {466, 297},
                                           .depth = {.inVessel = 2, .carried = 4},
                                           .onSpoon = {45.5, 39.2},
                                           .swallowed = {29.9, 49.1},
                                           .atMouth = {487, 429},
                                           .arrow = spoonToMouth.from,
                                           .toMouth = spoonToMouth};

}  // namespace

// The apple's pictures are only there to build the sprites with; `serve` sets those of the current
// puree.
PureeBowl::PureeBowl(Kitchen& kitchen, HighChair& chair)
    : kitchen(kitchen),
      level(kitchen.level),
      chair(chair),
      back(level.add<Sprite>("bowl_back_babyEatingVosk.png", bowlPlace, {.hidden = true})),
      contents(level.add<Sprite>(apple.inBowl, bowlPlace, {.hidden = true})),
      spoon(level, "spoon_babyEatingVosk.png", apple.onSpoon, spoonPlaces, chair.mouthTarget()),
      front(level.add<Sprite>("bowl_front_babyEatingVosk.png", bowlPlace, {.z = 3, .hidden = true})) {}

Step PureeBowl::feeding(const Puree& puree, Callback wiped) {
  // The puree and the callback are copied into the step and reach the members only when the step
  // comes. Two feeding steps can thus be built in advance without the second overwriting the
  // first.
  const auto come = [this, puree, wiped] {
    served = puree;
    afterWipe = wiped;
    serve();
  };
  return {.come = come, .comesQuietly = true};
}

void PureeBowl::serve() {
  contents->setPicture(served.inBowl);
  spoon.spoonful->setPicture(served.onSpoon);
  showAll({back, contents, spoon.tool.button, front});
  spoon.feed({.spoonfuls = 2,
              .arrowWait = served.arrowWait,
              .dipped = [this] { praiseDip(); },
              .eating = [this] { chair.eatFor(1, served.colour); },
              .eaten = [this] { endMeal(); },
              .emptied = [this] { dipOnceMore(); }});
}

void PureeBowl::praiseDip() {
  level.after(1.5, [this] { level.GenralParticleSmall({417, 279}); });
  level.praiseAfter(1.6);
}

// The apple returns here at once. For the avocado, a tap repeats the scoop and its praise but does
// not move the step.
void PureeBowl::dipOnceMore() {
  if (!served.dipsOnceMore) return;
  level.awaitTap(spoon.tool.button, [this] {
    spoon.scoop();
    praiseDip();
  });
}

void PureeBowl::endMeal() {
  sound().play("babyhappysound2.mp3");
  kitchen.changeUnderFlash(2.5, [this] { clearAway(); });
  // The tissue is asked for one second later than the flash. Nothing in this class ends the step,
  // so that is left to `afterWipe`.
  chair.offerTissue(3.5, afterWipe);
}

void PureeBowl::clearAway() {
  // The extra tap awaited in `dipOnceMore` may never have come, and it must not stay awaited on a
  // hidden spoon.
  level.forgetTap(spoon.tool.button);
  hideAll({back, contents, spoon.tool.button, front});
}

}  // namespace wrenfield::baby_eating
