/*
 * Puts two fruit halves into a vessel, in either order. adding() stores the vessel's nodes and
 * offers both halves; put() places the one that touches the target and then offers the other, or
 * moves on when both are in.
 */
#include "scenes/newborn/baby_eating/fruit_halves.h"

namespace wrenfield::baby_eating {
namespace {

Sprite* addHalf(Node& level, const FruitHalves::Fruit& fruit, int index) {
  return level.add<Sprite>(numbered(fruit.files, index + 1), parked(fruit.homes[index]),
                           {.z = 2, .scale = fruit.scale});
}

}  // namespace

FruitHalves::FruitHalves(ToolBackLevel& level, const Fruit& fruit)
    : level(level),
      fruit(fruit),
      halves{{level, addHalf(level, fruit, 0)}, {level, addHalf(level, fruit, 1)}} {}

Step FruitHalves::adding(const Node* newTarget, const Node* newFront, Node* newOnTop) {
  // These are stored when the step is made, not when it comes, so a second call would redirect the
  // first step as well.
  target = newTarget;
  vesselFront = newFront;
  onTop = newOnTop;
  return {.come = [this] {
    for (const int index : {0, 1}) {
      comeIn(halves[index]);
      offer(index);
    }
    level.hand.HandOneWay(fruit.hint, 1);
  }};
}

void FruitHalves::offer(int index) {
  const auto dragged = [this, index](Vec2) {
    // A carried half passes before the vessel's front; put() then drops it to one below, so that
    // it lies inside.
    halves[index].button->setZ(vesselFront->z() + 1);
    if (halves[index].overlaps(*target)) put(index);
  };
  // Both halves share the hint, which ends with the first one put in.
  const ToolHint hint{.hand = level.hand, .path = fruit.hint, .again = [this] { return placed == 0; }};
  halves[index].offer(hint.around({.dragged = dragged}));
}

void FruitHalves::put(int index) {
  for (Tool& half : halves) half.withdraw();
  halves[index].button->setPosition(fruit.inVessel[index]);
  halves[index].button->setZ(vesselFront->z() - 1);
  onTop->setZ(vesselFront->z() - 1);
  level.GenralParticleLarge(fruit.inVessel[index]);
  level.praiseAfter(0.1);

  if (++placed == 2) return level.steps.moveOn(1);
  // 1 - index is the other half: 0 gives 1, and 1 gives 0.
  level.after(0.5, [this, index] { halves[1 - index].offerAgain(); });
}

}  // namespace wrenfield::baby_eating
