/*
 * Pours a drink by swapping the jug for an animated picture of it. The jug tips and hides, the
 * picture runs in its place, and the jug returns upright and flies back, all on delays counted
 * from the drop.
 */
#include "scenes/newborn/baby_eating/jug.h"

namespace wrenfield::baby_eating {

Jug::Jug(ToolBackLevel& level, const Drink& drink, const Places& places)
    : level(level),
      drink(drink),
      places(places),
      pourPicture(level.add<Sprite>(numbered(drink.pourFrames, 3), places.pourPicture,
                                    {.z = places.pourPictureZ, .hidden = true})),
      jug(level, level.add<Sprite>(drink.jugFile, parked(places.home), {.z = places.z})) {}

Step Jug::pouring(const Node* target, Callback flowing) {
  const auto come = [this, target, flowing] {
    comeIn(jug);
    level.offerDrop(jug, places.hint, 1, target, [this, flowing] { pour(flowing); });
  };
  return {.come = come, .back = [this] { goOut(jug); }};
}

void Jug::pour(const Callback& flowing) {
  jug.button->setPosition(places.tipping);
  // Tipping ends at 0.5 s, the jug is hidden until 2 s, and it is upright at 2.5 s, when it flies
  // back.
  jug.button->run(sequence(rotateTo(0.5, drink.tip), hide(), delay(1.5), show(), rotateTo(0.5, 0)));
  jug.flyBack(2.5);
  pourPicture->after(0.5, sequence(show(), flowing,
                                   together(animate(threeFrames(drink.pourFrames), 0.3), delay(1.5)), hide()));

  level.after(0.5, [this] { splashing.loop(drink.clip); });
  level.after(2.5, [this] {
    splashing.stop();
    level.GenralParticleLarge(places.burst);
  });
  level.praiseAfter(2.6);
  level.steps.finish(3);
}

}  // namespace wrenfield::baby_eating
