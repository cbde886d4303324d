/*
 * Plays the cutting of the apple as one fixed timeline. The whole apple and knife slide in, and a
 * drop of the knife on the apple starts cut(), where each later event has its own delay counted
 * from that drop. Finishing the step leads to takeAway().
 */
#include "scenes/newborn/baby_eating/apple.h"

namespace wrenfield::baby_eating {
namespace {

constexpr HintPath knifeToApple{{93, 253}, {422, 379}};

Action fallTo(Vec2 place) { return sequence(show(), together(moveTo(0.5, place), rotateTo(0.5, 0))); }

}  // namespace

Apple::Apple(ToolBackLevel& level)
    : level(level),
      whole(level.add<Sprite>("apple_babyEating_Vosk.png", parked({387, 400}))),
      left(level.add<Sprite>("apple_cutParteating_view_baby_1.png", {326, 374},
                             {.rotation = 80, .hidden = true})),
      right(level.add<Sprite>("apple_cutParteating_view_baby_2.png", {471, 374},
                              {.rotation = -80, .hidden = true})),
      knife(level, addKnife(level)) {}

Step Apple::cutting() {
  return {.come = [this] { bring(); }, .back = [this] { takeAway(); }};
}

void Apple::bring() {
  comeIn({whole});
  comeIn(knife);
  // The knife is offered after a second, when it and the apple have had time to slide in.
  level.after(1, [this] { level.offerDrop(knife, knifeToApple, 0, whole, [this] { cut(); }); });
}

void Apple::cut() {
  sound().play("cutfood_1.mp3");
  knife.button->setPosition({386, 356});
  knife.button->run(moveTo(1, {386, 156}));
  knife.flyBack(1);
  // At 1 s the whole apple gives way to the tilted halves, which land at 1.5 s, just as the
  // particles burst.
  whole->after(1, hide());
  left->after(1, fallTo({281, 276}));
  right->after(1, fallTo({491, 278}));

  level.after(1.5, [this] { level.GenralParticleLarge({389, 283}); });
  level.praiseAfter(1.6);
  level.steps.finish(2);
}

void Apple::takeAway() {
  goOut({left, right});
  goOut(knife);
}

}  // namespace wrenfield::baby_eating
