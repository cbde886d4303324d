/*
 * Builds a hidden clock, then runs its hands, ticking and bell on separate timers that have to
 * agree with each other.
 */
#include "scenes/party/cake/oven_clock.h"

namespace wrenfield::cake {

OvenClock::OvenClock(Node& level) : layer(level.add(std::make_unique<Layer>(), {}, {.hidden = true})) {
  layer->add<Sprite>("clock_back_cake.png", screenCentre);
  layer->add<Sprite>("clocl_l_1_cake.png", {293, 272});
  layer->add<Sprite>("clocl_l_2_cake.png", {376, 267});
  layer->add<Sprite>("clocl_l_3_cake.png", {424, 228});
  layer->add<Sprite>("final_clock_cake.png", screenCentre);
  // The anchor is the point that a hand turns about, here near its right end, and for the next one
  // near its lower end.
  hourHand = layer->add<Sprite>("clock_h_1_cake.png", screenCentre, {.anchor = {0.82, 0.5}});
  minuteHand = layer->add<Sprite>("clock_h_2_cake.png", screenCentre, {.anchor = {0.5, 0.18}});
}

void OvenClock::clock_apply_action() {
  layer->show();
  layer->after(6.3, hide());
  layer->after(0.1, sequence(
                        playClip("VWQ-clock-tick.mp3"), delay(5), [] { sound().stopEffects(); },
                        playClip("Clock_Treeing.mp3")));
  // Both hands turn for 5 s, as long as the ticking. The minute hand goes 720 degrees and the hour
  // hand 60, which is two hours.
  minuteHand->after(0.1, repeat(2, rotateBy(2.5, 360)));
  hourHand->after(0.1, repeat(2, rotateBy(2.5, 30)));
}

}  // namespace wrenfield::cake
