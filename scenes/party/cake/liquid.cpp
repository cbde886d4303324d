/*
 * Pours a liquid from a vessel dropped over the bowl; the Vessel supplies pictures, clip, places
 * and times, so that one routine serves both water and milk.
 */
#include "scenes/party/cake/liquid.h"

namespace wrenfield::cake {
namespace {

// The pictures are drawn tipped, so this turn stands the vessel up, and 0 is the pouring position.
constexpr double upright = 60;

}  // namespace

Liquid::Liquid(Kitchen& kitchen, const Vessel& vessel, Sprite* puddle)
    : kitchen(kitchen),
      vessel(vessel),
      puddle(puddle),
      tool{kitchen.level, kitchen.addWaiting(vessel.button), kitchen.addParked(frame(1), upright)} {}

Step Liquid::pouring() {
  return kitchen.stepOf(tool, kitchen.dropping(tool, vessel.tipFromFinger, [this] { pour(); }));
}

void Liquid::pour() {
  // Hop and tip 0.5 s, stream 2.5 s, last picture 0.2 s, standing up 0.5 s: 3.7 s in all, when the
  // step is finished.
  tool.inHand->run(sequence(together(hopTo(vessel.pouringPoint), rotateTo(0.5, 0)),
                            animate({frame(1), frame(2), frame(3), frame(2), frame(3)}, 0.5),
                            animate({frame(1)}, 0.2), rotateTo(0.5, upright)));
  tool.flyBack(3.2);
  kitchen.playPouring(vessel.clip, 0.5, 2.5);
  puddle->after(vessel.puddleWait, sequence(scaleTo(vessel.puddleSeconds, 1), delay(1), [this] {
                  if (vessel.soakedIn) puddle->setPicture(vessel.soakedIn);
                }));
  kitchen.finishStep(3.7);
}

}  // namespace wrenfield::cake
