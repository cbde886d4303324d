/*
 * Sets up the room that the hospital's tools share, and the helpers their steps are built from.
 * There is one tray and one target ring, so a step that needs the ring places it for itself.
 */
#include "scenes/princess/hospital/ward.h"

namespace wrenfield::hospital {

Ward::Ward(OnTouchesLevel& level)
    : ToolRoom(level, {.toolStore = toolStore, .handsHidden = true, .hopHeight = 100}),
      motherSkeleton(level.add<Skeleton>("mommy_born_view.json", {116, 817})),
      toolTray(level, {148, 78}, leftWing),
      targetRing(level.add<Sprite>("circle_ring_Quenby.png", offStage, {.z = 1, .hidden = true})) {
  level.add<Sprite>("baby_born_background_princess.png", screenCentre, {.z = -1});
  motherSkeleton->setTimeScale(0.1);
  motherSkeleton->play(1, "animation");
}

Step Ward::carrying(Tool& tool, HintPath hint, OnTouchesLevel::Handling handling) {
  return toolTray.carrying(tool, onTheTray, [this, &tool, hint, handling] {
    level.offer(tool, handling);
    // The hint is shown here instead of being put in `handling`, because `offer` would show that
    // one again after each early release.
    level.showHint(hint, 1);
  });
}

void Ward::showRing(Vec2 place) {
  // Ends the former place's endless turning, so the ring can be moved while it still shows there.
  hideRing();
  targetRing->setPosition(place);
  targetRing->after(1, forever(show(), rotateBy(2, 360)));
}

void Ward::hideRing() {
  targetRing->stopActions();
  targetRing->hide();
}

void Ward::endListening(Vec2 burstPlace, double wait) {
  // The stop is scheduled ahead of the praise, which it would cut off if it ran second.
  level.after(wait, [] { sound().stopEffects(); });
  level.celebrate(burstPlace, wait);
}

Action heartbeat(std::string_view pattern) {
  std::vector<std::string> files;
  for (const int number : {1, 2, 3, 4, 3, 2, 1}) files.push_back(numbered(pattern, number));
  return animate(files, 0.3);
}

}  // namespace wrenfield::hospital
