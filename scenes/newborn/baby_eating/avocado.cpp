/*
 * Plays the two cuts of the avocado in one step. Dropping the knife on the closed fruit runs
 * cutOpen(), which offers the knife again for the seed, and removeSeed() then finishes the step.
 * The delays in each cut count from its own drop.
 */
#include "scenes/newborn/baby_eating/avocado.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 besideFruit{397, 260};
constexpr Vec2 overFruit{388, 401};
constexpr HintPath knifeToFruit{{93, 268}, {316, 378}};
constexpr HintPath knifeToSeed{{93, 268}, {466, 358}};

}  // namespace

Avocado::Avocado(ToolBackLevel& level)
    : level(level),
      lowerHalf(level.add<Sprite>("Avacado_babyEatingVosk.png", besideFruit, {.hidden = true})),
      openHalf(level.add<Sprite>("avacado_cut_babyEatingVosk.png", parked({395, 401}))),
      knife(level, addKnife(level)),
      seed(level.add<Sprite>("seed_babyEatingVosk.png", parked({375, 402}))),
      upperHalf(level.add<Sprite>("Avacado_babyEatingVosk.png", parked({394, 398}))) {}

Step Avocado::cutting() {
  return {.come = [this] { bring(); }, .back = [this] { takeAway(); }};
}

void Avocado::bring() {
  comeIn({openHalf, seed, upperHalf});
  comeIn(knife);
  level.after(1, [this] { level.offerDrop(knife, knifeToFruit, 0, upperHalf, [this] { cutOpen(); }); });
}

void Avocado::cutOpen() {
  sound().play("cutfood_1.mp3");
  knife.button->setPosition({274, 320});
  knife.button->run(moveTo(0.5, {499, 320}));
  // The second offer waits in the callback of the flight, so the knife is back before it can be
  // picked again.
  knife.flyBack(0.5, [this] { level.offerDrop(knife, knifeToSeed, 0.5, seed, [this] { removeSeed(); }); });
  // Both halves use the same picture, so at 1 s lowerHalf can replace upperHalf at the same place
  // without a visible change.
  upperHalf->after(0.5, sequence(moveTo(0.5, besideFruit), hide(), [this] { lowerHalf->show(); }));

  level.after(1, [this] { level.GenralParticleLarge(overFruit); });
  level.praiseAfter(1.1);
}

void Avocado::removeSeed() {
  sound().play("cutfood_1.mp3");
  knife.button->setPosition({419, 256});
  // Four tilts of 0.1 s take 0.4 s, which is when the knife flies back and the seed starts to
  // move.
  knife.button->run(sequence(tiltTo(0.1, -15), tiltTo(0.1, 0), tiltTo(0.1, 15), tiltTo(0.1, 0)));
  knife.flyBack(0.4);
  seed->after(0.4, moveTo(0.5, {230, 341}));

  level.after(0.9, [this] { level.GenralParticleLarge(overFruit); });
  level.praiseAfter(0.9);
  level.steps.finish(1.4);
}

void Avocado::takeAway() {
  goOut({openHalf, lowerHalf, seed});
  goOut(knife);
}

}  // namespace wrenfield::baby_eating
