/*
 * Plays the whole visit of the box as one step: box and spoon come in, the lid comes off, the
 * spoon is filled and emptied into the bottle, and the lid goes back on. Each stage starts the
 * next from a callback, and closing the lid finishes the step. The spoon is two tools sharing one
 * in-hand sprite, offered first as the empty spoon and then as the full one.
 */
#include "scenes/newborn/baby_eating/powder_box.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 boxPlace{125, 378};
constexpr Vec2 spoonInBox{154, 477};
constexpr HintPath spoonToBox{{199, 265}, {166, 433}};
constexpr HintPath boxToBottle{{212, 496}, {431, 416}};
constexpr SpoonDepth inBox{.inVessel = 2, .carried = 4};

constexpr Cap::Places lidPlaces{
    .onTop = {124, 453}, .onTable = {233, 215}, .arrow = {153, 430}, .hint = {{267, 195}, {164, 431}}};

}  // namespace

// The order of the members matters: `fullSpoon`, `spoon` and `heap` are built on the in-hand
// sprite of `emptySpoon`, and `carried` keeps a reference to `fullSpoon`, so each must be declared
// after what it uses.
PowderBox::PowderBox(ToolBackLevel& level, MilkBottle& bottle)
    : level(level),
      bottle(bottle),
      back(level.add<Sprite>("powder_back_babyEatingVosk.png", parked(boxPlace))),
      front(level.add<Sprite>("powder_front_babyEatingVosk.png", parked(boxPlace), {.z = 3})),
      lid(level, "top_babyEatingVosk.png", lidPlaces, 5),
      emptySpoon{level,
                 level.add<Sprite>("spoon_thumb_babyEatingVosk.png", parked({135, 264}), {.z = inBox.carried}),
                 level.add<Sprite>("spoon_use_babyEatingVosk.png", {-585, 613}, {.z = inBox.carried})},
      fullSpoon(level, emptySpoon.inHand),
      spoon(emptySpoon.inHand),
      heap(spoon->add<Sprite>("spoon_powder_babyEatingVosk.png", {23.5, 65.4}, {.scale = 0, .rotation = 30})),
      opening(addTarget(level, {123, 462}, 0.4)),
      carried(level, fullSpoon, inBox) {
  // The full spoon is picked up where `scoop` leaves it, in the box.
  fullSpoon.pickupPoint = spoonInBox;
}

Step PowderBox::spooning() {
  return {.come = [this] { bring(); }, .back = [this] { takeAway(); }};
}

void PowderBox::bring() {
  comeIn({back, front});
  comeIn(emptySpoon);
  lid.comeIn([this] { level.offerDrop(emptySpoon, spoonToBox, 0.5, opening, [this] { scoop(); }); });
}

void PowderBox::scoop() {
  // The box's front has z 3, so at 2 the spoon dips behind it. The heap, at scale 0 until then, is
  // switched to full size by the callback of the dip.
  spoon->setZ(inBox.inVessel);
  spoon->setPosition(spoonInBox);
  spoon->run(dip([this] { heap->setScale(1); }));
  level.praiseAfter(1.5);
  level.after(1.5, [this] {
    level.GenralParticleSmall({123, 459});
    carried.offer({.target = bottle.neckTarget(), .hint = boxToBottle, .hintWait = 0.5, .alsoPickedBy = front},
                  [this] { pour(); });
  });
}

void PowderBox::pour() {
  sound().play("sugar_pouring.mp3");
  // The bottle is reached with the spoon still in the hand. It is taken away first, because a
  // further drag over the target would move the spoon and call `pour` again.
  fullSpoon.withdraw();
  spoon->setPosition({448, 554});
  // The heap is a child of the spoon, so it slides in the spoon's own coordinates. It shrinks over
  // the same 2 s for which the powder falls and the spoon waits before flying back.
  heap->run(together(moveTo(2, {0.7, 41.1}), scaleTo(2, 0)));
  bottle.sprinkleFor(2);
  emptySpoon.flyBack(2);

  level.praiseAfter(2);
  level.after(2, [this] {
    level.GenralParticleLarge(bottle.milkPlace());
    lid.askToClose(opening, 1);
  });
}

void PowderBox::takeAway() {
  goOut({back, front});
  goOut(emptySpoon);
  lid.leave();
}

}  // namespace wrenfield::baby_eating
