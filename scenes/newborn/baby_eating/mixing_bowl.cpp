/*
 * Shows a bowl whose contents go from whole fruit to a mash and then to a mash with milk. The
 * bowl's back and front are two sprites at one place, so fruit with a z below the front's looks as
 * if it lay inside. Both halves start hidden and appear with `show`. The steps work on the same
 * sprites in turn, and the milk step ends by clearing them away under a flash and closing the
 * kitchen.
 */
#include "scenes/newborn/baby_eating/mixing_bowl.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 bowlPlace{379, 467};
constexpr Vec2 overBowl{377, 499};
constexpr Vec2 bananaInBowl{376, 445};
constexpr HintPath bananaToBowl{{193, 206}, {407, 461}};
// The bowl's front has z 3, so 2 puts the banana behind it, and 4 keeps the banana and the jug in
// front of it while they are moved.
constexpr int inBowl = 2;
constexpr int beforeBowl = 4;

constexpr FruitHalves::Fruit avocado{.files = "avacado_in_bowl_babyEatingVosk_%d.png",
                                     .scale = 0.8,
                                     .homes = {{107, 358}, {109, 246}},
                                     .inVessel = {{429, 476}, {327, 472}},
                                     .hint = {{127, 213}, {407, 461}}};

constexpr Jug::Places jugPlaces{.home = {135, 310},
                                .hint = {{161, 256}, {407, 461}},
                                .tipping = {456, 707},
                                .pourPicture = {452, 661},
                                .burst = overBowl,
                                .z = beforeBowl};

}  // namespace

MixingBowl::MixingBowl(Kitchen& kitchen)
    : kitchen(kitchen),
      level(kitchen.level),
      target(addTarget(level, {387, 436})),
      back(level.add<Sprite>("bowl_back_babyEatingVosk_babyEatingVosk_2.png", bowlPlace, {.hidden = true})),
      halves(level, avocado),
      banana(level,
             level.add<Sprite>("banana_in_bowl_babyEatingVosk.png", parked({169, 250}), {.z = beforeBowl})),
      mash(level.add<Sprite>("avacado_mesh_ani_1_babyEatingVosk_2.png", {377, 481}, {.hidden = true})),
      milk(level.add<Sprite>("milk_in_bowl_babyEatingVosk_2.png", {377, 505}, {.scale = 0})),
      front(level.add<Sprite>("bowl_front_babyEatingVosk_babyEatingVosk_2.png", bowlPlace,
                              {.z = 3, .hidden = true})),
      masher(level),
      jug(level, Jug::milk, jugPlaces) {}

Step MixingBowl::addingBanana() {
  return {.come = [this] {
    comeIn(banana);
    // The hand-drawn path only guides the child; what counts is the drop on `target`, after which
    // `putBananaIn` snaps the banana to its exact place.
    level.offerDrop(banana, bananaToBowl, 1, target, [this] { putBananaIn(); });
  }};
}

void MixingBowl::putBananaIn() {
  sound().play("button_touch_Wood.mp3");
  banana.button->setZ(inBowl);
  banana.button->setPosition(bananaInBowl);
  level.GenralParticleLarge(bananaInBowl);
  level.praiseAfter(0.1);
  level.steps.moveOn(1);
}

Step MixingBowl::mashing() {
  // The number picks the picture, so a fineness of 2 loads
  // `avacado_mesh_ani_2_babyEatingVosk_2.png`. The whole fruit is hidden on each call, which
  // changes nothing after the first.
  const auto refined = [this](int fineness) {
    banana.button->hide();
    halves.hide();
    mash->setPicture(numbered("avacado_mesh_ani_%d_babyEatingVosk_2.png", fineness));
    mash->show();
  };
  return masher.mashing({.hint = {{134, 354}, {407, 461}},
                         .food = banana.button,
                         .vesselFront = front,
                         .refined = refined,
                         .burst = overBowl,
                         .praiseWait = 0.1});
}

Step MixingBowl::addingMilk() {
  // The milk was added at scale 0, so growing it to 1 looks like the bowl filling, and it takes no
  // space until the jug pours.
  Step step = jug.pouring(target, [this] { milk->run(scaleTo(1.5, 1)); });
  // The jug's own `back` is copied into the capture before the assignment replaces it, and it is
  // called first. Without the copy, whatever the jug does at the end of its step would be lost. It
  // is called without a test, so it must not be empty.
  step.back = [this, takeJugAway = step.back] {
    takeJugAway();
    kitchen.changeUnderFlash(1, [this] { clearAway(); });
  };
  step.pause = 1.6;
  return step;
}

void MixingBowl::clearAway() {
  kitchen.close();
  // The banana and the avocado halves are not listed because `refined` has hidden them during the
  // mashing.
  hideAll({back, mash, milk, front});
}

}  // namespace wrenfield::baby_eating
