/*
 * Drives a single hand sprite that is parked far off the screen between hints. A hint poses the
 * hand at once and queues its motion behind a delay. Hiding stops that queue before it parks the
 * hand, so that no later step brings it back.
 */
#include "shell/hand_indication.h"

namespace wrenfield {

Hand_Indication::Hand_Indication()
    : hand(add<Sprite>("Hand_Indication.png", farAway, {.anchor = {0.5, 0.9}, .scale = 0, .opacity = 0})) {}

void Hand_Indication::OneWayMove(Vec2 from, Vec2 to, int rotation, double wait, double scale, int count) {
  hand->setPosition(from);
  hand->setRotation(rotation);
  hand->setScale(scale);
  // The hand returns to `from` only after it has faded out, so the way back is not seen.
  hand->after(wait, sequence(repeat(count, sequence(fadeIn(0), moveTo(1, to), fadeOut(0.5), place(from))),
                             fadeOut(0), place(farAway)));
}

// With a `scale` of 1 the hand pulses between 0.9 and 1.
void Hand_Indication::TapEffect(Vec2 position, double wait, double scale, int count, int rotation) {
  hand->setPosition(position);
  hand->setOpacity(0);
  hand->setRotation(rotation);
  hand->after(wait,
              sequence(fadeIn(0), repeat(count, sequence(scaleTo(0.3, scale - 0.1), scaleTo(0.3, scale)))));
}

void Hand_Indication::HideHand() {
  hand->stopActions();
  hand->setOpacity(0);
  hand->setPosition(farAway);
}

}  // namespace wrenfield
