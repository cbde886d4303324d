/*
 * Sets up the backdrop and gives the tasks what they share: one hidden drop target, a burst of
 * stars and a pair of callbacks that tie a clip to a held tool.
 */
#include "scenes/crafts/princess_care/dining_room.h"

namespace wrenfield::princess_care {
namespace {

constexpr Burst stars{"clean.plist", "mini_particles.mp3", 1.0, 0.8, 15};

Skeleton* addPrincessAtTable(Node& level) {
  level.add<Sprite>("Care_Bg.png", screenCentre);
  auto* princess = level.add<Skeleton>("Princess_Skeleton.json", {384, -150});
  princess->setTimeScale(0.6);
  level.add<Sprite>("care_Table.png", {383, 176});
  return princess;
}

}  // namespace

DiningRoom::DiningRoom(ToolInLevel& level)
    : level(level),
      princessSkeleton(addPrincessAtTable(level)),
      buttons(level),
      dropTarget(level.add<Sprite>("CloseNormal.png", nursingMouth, {.hidden = true})) {
  rest();
}

// The same node comes back at every call, so aiming for a new tool also moves the target of an
// earlier one.
const Node* DiningRoom::aimAt(Vec2 place, double scale) {
  dropTarget->setPosition(place);
  dropTarget->setScale(scale);
  return dropTarget;
}

void DiningRoom::StarPartical(Vec2 place) { level.praisedBurst(stars, place); }

ToolUse DiningRoom::withWorkClip(const char* clip) {
  // The loop starts paused, and the tool's next step has to resume it, as Fever::measure does.
  return {.picked = [this, clip] { level.workClip.loopPaused(clip); },
          .released = [this] { level.workClip.stop(); }};
}

}  // namespace wrenfield::princess_care
