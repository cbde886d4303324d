/*
 * Lights and puts out the flame by taps on a knob made of two sprites. `lighting` moves its own
 * step on, while `askToTurnOff` is called within a later step and finishes that one; the burning
 * sound loops on in between.
 */
#include "scenes/newborn/baby_eating/stove.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 atKnob{489, 300};

}  // namespace

Stove::Stove(Kitchen& kitchen)
    : kitchen(kitchen),
      level(kitchen.level),
      stove(level.add<Sprite>("stove_babyEatingVosk.png", {463, 394}, {.hidden = true})),
      flame(level.add<Sprite>("flame-_fire_babyEatingVosk.png", {457, 450}, {.hidden = true})),
      knobOff(level.add<Sprite>("btn_off_babyEatingVosk.png", {455, 331}, {.hidden = true})),
      knobOn(level.add<Sprite>("btn_on_babyEatingVosk.png", {457, 331}, {.hidden = true})) {}

Step Stove::lighting() {
  return {.come = [this] {
    kitchen.changeUnderFlash(0, [this] { showAll({stove, knobOff}); });
    // The knob is hidden until the change under the flash has shown it, so the tap is asked for
    // only after 1.3 s.
    level.after(1.3, [this] { level.askForTap(knobOff, atKnob, 0, [this] { light(); }); });
  }};
}

// One flag sets the flame and both knobs, so just one knob shows at a time. After `turn(false)` it
// is `knobOff`, which is why `hide` need not touch the flame or `knobOn`.
void Stove::turn(bool on) {
  sound().play("button_touch.mp3");
  flame->setVisible(on);
  knobOn->setVisible(on);
  knobOff->setVisible(!on);
}

void Stove::light() {
  turn(true);
  gas.loop("gas_burning.mp3");
  level.after(0.1, [this] { level.GenralParticleLarge({460, 463}); });
  level.praiseAfter(0.2);
  level.steps.moveOn(1);
}

void Stove::askToTurnOff() {
  level.askForTap(knobOn, atKnob, 0, [this] {
    turn(false);
    gas.stop();
    level.steps.finish(1);
  });
}

}  // namespace wrenfield::baby_eating
