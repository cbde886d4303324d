/*
 * Keeps the spoon's z in step with its state: each drag brings it forward, and landing puts it
 * back.
 */
#include "scenes/newborn/carried_spoon.h"

namespace wrenfield {

CarriedSpoon::CarriedSpoon(ToolBackLevel& level, Tool& spoon, SpoonDepth depth)
    : level(level), spoon(spoon), depth(depth) {}

void CarriedSpoon::offer(const Way& way, Callback reached) {
  const auto dragged = [this, target = way.target, reached = std::move(reached)](Vec2) {
    spoon.inHand->setZ(depth.carried);
    // `reached` runs again at each move over the target unless it takes the spoon away.
    if (spoon.overlaps(*target)) reached();
  };
  level.offer(spoon, way.hint, way.hintWait,
              {.dragged = dragged, .released = [this] { flyHome(0); }, .alsoPickedBy = way.alsoPickedBy});
}

void CarriedSpoon::flyHome(double wait, Callback landed) {
  // The z drops only on landing, so the spoon flies home in front of the vessel.
  spoon.flyBack(wait, [this, landed = std::move(landed)] {
    spoon.inHand->setZ(depth.inVessel);
    if (landed) landed();
  });
}

}  // namespace wrenfield
