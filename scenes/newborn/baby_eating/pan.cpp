/*
 * Takes the apple through boiling on the stove and through mashing and cooling on the table, with
 * one pan made of a back and a front sprite. Each step leaves the sprites as the next one needs
 * them: setting down joins the two halves of the pan, boiling swaps the apple halves for one
 * boiled picture, and mashing swaps that for the mash. The stove is borrowed from the caller, and
 * the boiling step relies on it, since the tap on its knob is what finishes that step.
 */
#include "scenes/newborn/baby_eating/pan.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 onStove{541, 546};
constexpr Vec2 onTable{373, 366};
constexpr Vec2 inPanOnTable{287, 366};
constexpr Vec2 overPan{458, 584};
constexpr Vec2 fanWaiting{1200, 512};
constexpr HintPath panToStove{{358, 242}, {494, 435}};

constexpr FruitHalves::Fruit apple{.files = "apple_cutParteating_view_baby_%d.png",
                                   .scale = 0.6,
                                   .homes = {{80, 268}, {219, 268}},
                                   .inVessel = {{410, 548}, {502, 539}},
                                   .hint = {{253, 244}, {493, 538}}};

// Both z values are 31, one above the pan's front at 30, so the jug and its pouring picture pass
// in front of the pan.
constexpr Jug::Places jugPlaces{.home = {131, 292},
                                .hint = {{142, 260}, {493, 538}},
                                .tipping = {581, 733},
                                .pourPicture = {566, 709},
                                .burst = overPan,
                                .z = 31,
                                .pourPictureZ = 31};

}  // namespace

Pan::Pan(Kitchen& kitchen, Stove& stove)
    : kitchen(kitchen),
      level(kitchen.level),
      stove(stove),
      stoveTop(addTarget(level, {499, 616})),
      pan(level, level.add<Sprite>("pan_back_babyEatingVosk.png", parked({223, 292}))),
      boiledApple(level.add<Sprite>("boil_apple_1_babyEatingVosk.png", inPanOnTable, {.hidden = true})),
      mash(level.add<Sprite>("boil_apple_2_babyEatingVosk.png", inPanOnTable, {.hidden = true})),
      water(level.add<Sprite>("water_in_pan_babyEatingVosk.png", {460, 566}, {.scale = 0})),
      front(level.add<Sprite>("pan_front_babyEatingVosk.png", onStove, {.z = 30, .hidden = true})),
      halves(level, apple),
      jug(level, Jug::water, jugPlaces),
      clock(level),
      masher(level),
      steam(level.add<Emitter>("R5V2FrayParticle2.plist", {285, 384}, {.hidden = true})),
      fan(level.add<Sprite>("fan_ani_1_babyEatingVosk.png", fanWaiting)) {
  // The blades turn from construction on, even while the fan waits at x 1200, so `cooling` has
  // only to move it.
  fan->run(forever(animate(threeFrames("fan_ani_%d_babyEatingVosk.png"), 0.1)));
}

Step Pan::settingOnStove() {
  return {.come = [this] {
    comeIn(pan);
    level.offerDrop(pan, panToStove, 1, stoveTop, [this] { setDown(); });
  }};
}

// The front was built at `onStove` and stays hidden until the back has been snapped to the same
// spot; shown earlier, the two halves of the pan would appear apart.
void Pan::setDown() {
  sound().play("button_touch_Wood.mp3");
  pan.button->setPosition(onStove);
  front->show();
  level.after(0.1, [this] { level.GenralParticleLarge(overPan); });
  level.praiseAfter(0.2);
  level.steps.moveOn(1);
}

Step Pan::addingWater() {
  return jug.pouring(stoveTop, [this] { water->run(scaleTo(1.5, 1)); });
}

Step Pan::boiling() {
  // The clock starts at 0.1 s and shows for 6.4 s, so it is gone at 6.5 s, just when the knob is
  // asked for. The water boils away from 0.2 s to 4.2 s, while the clock is up. Changing the
  // length of the clock's show means changing the 6.5 as well.
  const auto come = [this] {
    level.after(0.1, [this] { clock.clockAction(); });
    water->after(0.2, scaleTo(4, 0));
    level.after(6.5, [this] { stove.askToTurnOff(); });
  };
  return {.come = come, .back = [this] { kitchen.changeUnderFlash(0, [this] { takeOffStove(); }); }};
}

// The water needs no hiding, since `boiling` has shrunk it to scale 0. The back and the front must
// be moved together, or the pan comes apart.
void Pan::takeOffStove() {
  stove.hide();
  halves.hide();
  pan.button->setPosition(onTable);
  front->setPosition(onTable);
  boiledApple->show();
}

Step Pan::mashing() {
  const auto refined = [this](int fineness) {
    boiledApple->hide();
    // Picture 1 is the boiled apple before mashing, so the numbers are shifted by one: a fineness
    // of 1 loads `boil_apple_2` and a fineness of 2 loads `boil_apple_3`.
    mash->setPicture(numbered("boil_apple_%d_babyEatingVosk.png", fineness + 1));
    mash->show();
  };
  return masher.mashing({.hint = {{131, 320}, {326, 343}},
                         .food = boiledApple,
                         .vesselFront = front,
                         .refined = refined,
                         .burst = {293, 372},
                         .praiseWait = 0.2,
                         .mashed = [this] { steam->show(); }});
}

Step Pan::cooling() {
  return {.come = [this] {
    // The fan arrives at 1 s, blows until 4 s and is back at its waiting place at 4.5 s. The
    // clearing at 4.6 s can therefore leave it out of the sprites it hides.
    fan->run(sequence(moveTo(1, {608, 512}), delay(3), moveTo(0.5, fanWaiting)));
    kitchen.flashAfter(3.5);
    level.after(4.6, [this] { clearAway(); });
    level.steps.moveOn(4.6);
  }};
}

void Pan::clearAway() {
  kitchen.close();
  hideAll({pan.button, front, mash, steam});
}

}  // namespace wrenfield::baby_eating
