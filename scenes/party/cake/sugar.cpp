/*
 * Plays one step of the cake: when the jar is dropped, pour() starts the jar, the sound, the
 * grains and the bowl's sugar together, and only their delays keep them in time.
 */
#include "scenes/party/cake/sugar.h"

namespace wrenfield::cake {

Sugar::Sugar(Kitchen& kitchen)
    : kitchen(kitchen),
      jar{kitchen.level, kitchen.addWaiting("sugar_use_cake.png"), kitchen.addParked("sugar_thumb_cake.png")},
      grains(kitchen.level.add<Emitter>("sugarParticle.plist", {559, 582}, {.rotation = 60, .hidden = true})) {}

Step Sugar::pouring() {
  return kitchen.stepOf(jar, kitchen.dropping(jar, {-70, 9}, [this] { pour(); }));
}

void Sugar::pour() {
  jar.inHand->run(
      sequence(hopTo({639, 568}), rotateTo(0.5, 1), rotateTo(0.5, -1), rotateTo(0.5, 1), rotateTo(0.5, 0)));
  jar.flyBack(2.7);
  kitchen.playPouring("powder.mp3", 0.5, 2);
  // The grains show from 0.6 s to 2.6 s, the same two seconds in which the sugar in the bowl grows
  // to full size.
  grains->after(0.6, sequence(show(), delay(2), hide(), [this] { grains->stop(); }));
  kitchen.bowl.sugar->after(0.6, scaleTo(2, 1));
  kitchen.finishStep(3.2);
}

}  // namespace wrenfield::cake
