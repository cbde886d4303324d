/*
 * Slides the two halves of the bag in and catches purchases between them. The halves are separate
 * sprites that always move alike, with the back at global Z 1 and the front at 2.
 */
#include "scenes/party/shopping/bag.h"

#include "scenes/common/motions.h"

namespace wrenfield::shopping {
namespace {

constexpr Vec2 home{450, 200};
constexpr Vec2 waitingPlace{950, 200};
constexpr Vec2 aboveOpening{437, 350};
constexpr float frontZ = 2;
constexpr Burst hearts{.file = "okiconlimited.plist", .globalZ = frontZ};

Action lean(double degrees, double scale) { return together(rotateTo(0.25, degrees), scaleTo(0.25, scale)); }

}  // namespace

Bag::Bag(DecoLevel& level)
    : level(level),
      back(level.add<Sprite>("bag_back_shopping.png", waitingPlace, {.globalZ = 1})),
      front(level.add<Sprite>("bag_front_shopping.png", waitingPlace, {.globalZ = frontZ})) {
  for (Sprite* side : {back, front}) side->after(1, slide(home));
}

void Bag::receive(Node& purchase) {
  // This equals the front's Z, so the order of adding decides: the purchase was added with the
  // shelves, before the bag, and goes behind the front.
  purchase.setGlobalZ(frontZ);
  purchase.run(
      sequence(moveTo(0.5, aboveOpening), together(moveTo(0.5, home), rotateBy(0.5, 360), scaleTo(0.5, 0.5))));
  // The bag leans from 0.5 s to 1 s, while the purchase drops from above the opening.
  for (Sprite* side : {back, front}) side->after(0.5, sequence(lean(5, 1.05), lean(0, 1)));
  level.deco_particle(hearts, home, 0.7);
}

}  // namespace wrenfield::shopping
