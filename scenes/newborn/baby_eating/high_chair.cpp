/*
 * Shows the baby and keeps the dirt on her mouth, which links eating to wiping. eatFor() tints the
 * dirt and fades it in, and offerTissue() lets the tissue rub that same sprite away. The caller
 * joins the two, since neither starts the other.
 */
#include "scenes/newborn/baby_eating/high_chair.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 barWaiting{1200, 512};

// The background is added here, ahead of the baby, because the constructor's initialiser list has
// no member for it.
Skeleton* addBabyInRoom(Node& level) {
  level.add<Sprite>("bg_babyEatingVosk.png", screenCentre);
  return level.add<Skeleton>("eating_view_baby.json", {413, 75});
}

}  // namespace

HighChair::HighChair(ToolBackLevel& level)
    : level(level),
      baby(addBabyInRoom(level)),
      dirt(level.add<Sprite>("mouth_dirt_babyEatingVosk.png", {416, 389}, {.opacity = 0})),
      chairFront(level.add<Sprite>("chair_front_babyEatingVosk.png", {404, 157})),
      mouth(addTarget(level, {419, 404}, 0.5)),
      tissue{level, level.add<Sprite>("tissue_babyEatingVosk.png", {231, 295}),
             level.add<Sprite>("tissue_use_babyEatingVosk.png", {-384, 512})},
      bar(level, barWaiting) {
  baby->setTimeScale(0.4);
  switchMood(*baby, "normal");
}

void HighChair::eatFor(double seconds, Colour food) {
  switchMood(*baby, "eating");
  level.after(seconds, [this] { switchMood(*baby, "normal"); });
  dirt->setColour(food);
  // The dirt reaches full strength just as she stops eating, since both use the same seconds.
  dirt->run(fadeIn(seconds));
}

void HighChair::offerTissue(double hintWait, Callback wiped) {
  // The bar is sent out before wiped() is called, so the caller is free to move on at once.
  const auto finished = [this, wiped] {
    bar.slideOut(barWaiting);
    sound().play("babyhappysound2.mp3");
    wiped();
  };
  level.offerRub(tissue, {.hint = {{262, 296}, {453, 374}},
                          .hintWait = hintWait,
                          .bar = bar,
                          .barPlace = {733, 512},
                          .part = dirt,
                          .stroke = [this] { return rubAway(*dirt, *tissue.inHand); },
                          .finished = finished});
}

}  // namespace wrenfield::baby_eating
