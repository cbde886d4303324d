/*
 * Plays one step of the cake: when the bottle is dropped, drip() tips it, lets the drops fall one
 * by one and changes the batter, all timed from the same moment.
 */
#include "scenes/party/cake/syrup.h"

namespace wrenfield::cake {
namespace {

// The bottle is parked at this angle and drips at 0, so drip() turns it back to the same value.
constexpr double upright = 120;

}  // namespace

Syrup::Syrup(Kitchen& kitchen)
    : kitchen(kitchen),
      bottle{kitchen.level, kitchen.addWaiting("syrup_thumb_cake.png", {125, 325}),
             kitchen.addParked("syrup_uae_cake.png", upright)} {}

Step Syrup::dripping() {
  return kitchen.stepOf(bottle, kitchen.dropping(bottle, {-8, 105}, [this] { drip(); }));
}

void Syrup::drip() {
  bottle.inHand->run(
      sequence(together(hopTo({644, 589}), rotateTo(0.5, 0)), delay(1.8), rotateTo(0.5, upright)));
  bottle.flyBack(2.3);

  double wait = 0.6;
  // Drops set off 0.5 s apart, from 0.6 s. Each falls for 0.5 s, so the first lands at 1.1 s, just
  // as the batter starts to change.
  for (Sprite* drop : kitchen.bowl.syrupDrops) {
    drop->after(wait, sequence(show(), playClip("Drop.mp3"), moveTo(0.5, {519, 444}), hide()));
    wait += 0.5;
  }
  kitchen.bowl.batter->after(
      1.1, animate({"boel_ani_2_1_cake.png", "boel_ani_2_2_cake.png", "boel_ani_2_3_cake.png"}, 0.5));
  kitchen.finishStep(2.8);
}

}  // namespace wrenfield::cake
