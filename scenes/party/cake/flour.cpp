/*
 * Brings flour into the bowl in three trips of the spoon. The spoon and the flour on it are
 * separate sprites, so the flour is moved, tipped and slid back alongside the spoon.
 * spoonfulsInBowl counts what was really tipped; the heap, the flour in the bowl and the end of
 * the step follow from it.
 */
#include "scenes/party/cake/flour.h"

namespace wrenfield::cake {
namespace {

constexpr Vec2 scoopFromSpoon{-30, -22};
constexpr Vec2 overBowl{608, 551};
constexpr int spoonfulsNeeded = 3;

}  // namespace

Flour::Flour(Kitchen& kitchen)
    : kitchen(kitchen),
      bagBack(kitchen.addWaiting("flour_back_cake.png")),
      spoon(kitchen.level, kitchen.addWaiting("spoon_2_cake.png", {227, 392})),
      spoonful(kitchen.addParked("spoon_floor_cake.png")),
      heap(kitchen.addWaiting("flour_cake.png")),
      bagFront(kitchen.addWaiting("flour_front_cake.png")) {}

Step Flour::spooning() {
  const ToolUse use{.picked = [this] { scoop(); },
                    .dragged = [this](Vec2 finger) { carry(finger); },
                    .released = [this] { putBack(); }};
  Step step = kitchen.stepOf(spoon, use, {bagBack, heap, bagFront}, 1);
  // The step's own arrival is kept and called after the bowl has been sent in. The bag then waits
  // 1 s, the time that the bowl needs to get there.
  step.come = [this, bringBag = step.come] {
    for (Sprite* half : {kitchen.bowl.back, kitchen.bowl.front}) half->run(moveTo(1, bowlPlace));
    bringBag();
  };
  return step;
}

void Flour::scoop() {
  spoonful->setPosition(spoon.inHand->position() + scoopFromSpoon);
  spoonful->show();
  flour_animation(spoonfulsInBowl + 1);
}

void Flour::carry(Vec2 finger) {
  spoonful->setPosition(finger + scoopFromSpoon);
  if (kitchen.isOverBowl(spoonful->position())) tipIntoBowl();
}

void Flour::putBack() {
  // A spoonful that missed the bowl was not counted, so the heap gets its old height back once the
  // flour is home.
  spoonful->run(sequence(slide(spoon.pickupPoint + scoopFromSpoon, 0.5), hide(),
                         [this] { flour_animation(spoonfulsInBowl); }));
}

void Flour::tipIntoBowl() {
  ++spoonfulsInBowl;
  spoon.withdraw();
  spoon.inHand->run(hopTo(overBowl));
  spoon.flyBack(1.3);
  // It is gone after 0.5 + 0.2 + 0.5 = 1.2 s, just as the flour in the bowl has finished growing.
  spoonful->run(sequence(hopTo(overBowl + scoopFromSpoon), delay(0.2), moveTo(0.5, {523, 452}), hide()));
  kitchen.playPouring("powder.mp3", 0.7, 0.5);
  // One third, two thirds, then full size. Without the cast the integer division would give 0 for
  // the first two.
  kitchen.bowl.flour->after(0.9, scaleTo(0.3, static_cast<double>(spoonfulsInBowl) / spoonfulsNeeded));

  if (spoonfulsInBowl == spoonfulsNeeded) return kitchen.finishStep(1.8);
  kitchen.level.hand.HandOneWay(counterToBowl, 1.9);
  kitchen.level.after(2, [this] { spoon.offerAgain(); });
}

// A spoonful takes a fifth of the full height, so 0.4 of it is left after three.
void Flour::flour_animation(int spoonfulsTaken) { heap->setScale({1, 1 - 0.2 * spoonfulsTaken}); }

}  // namespace wrenfield::cake
