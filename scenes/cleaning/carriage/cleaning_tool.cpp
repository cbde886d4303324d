/*
 * Drives a tool that is rubbed over dirt while a progress bar fills. `start` brings the tool in
 * and passes each drag position to the caller's `work`, which decides whether the move hit
 * anything and then calls `countStroke`. Sound, jet and bar come on when the tool is picked up;
 * letting go silences it and sends it back to the tray.
 */
#include "scenes/cleaning/carriage/cleaning_tool.h"

namespace wrenfield::carriage_repair {
namespace {

// A jet never stops; it waits here, and points away from the screen.
constexpr Vec2 jetParked{-200, 100};

}  // namespace

CleaningTool::CleaningTool(Workshop& shop, const CleaningToolKind& kind)
    : WorkshopTool(shop, kind.tool),
      kind(kind),
      jet(kind.jet ? shop.level.add<Emitter>(kind.jet, jetParked, {.z = depth::tool}) : nullptr),
      rubClip(shop.level, "towel.mp3", 0.5) {}

void CleaningTool::start(Vec2 target, std::function<void(Vec2)> work, Callback whenDone, Callback landed) {
  done = std::move(whenDone);
  shop.hintFromTray(target);
  come({.picked = [this] { switchOn(); },
        .dragged =
            [this, work](Vec2 finger) {
              if (jet) jet->setPosition(finger + kind.nozzleFromFinger);
              work(finger);
            },
        .released =
            [this, landed] {
              switchOff();
              flyBack(0, landed);
            }});
}

bool CleaningTool::countStroke() {
  shop.bar().add(kind.percentPerStroke);
  // With 0.3921 per stroke from an empty bar, 249 strokes give 97.63 and the 250th gives 98.025,
  // which ends the work.
  if (shop.bar().percentage() <= 98) return false;

  if (kind.topsUpBar) shop.bar().fill();
  shop.progressbar_go();
  switchOff();
  leave(0, done);
  return true;
}

void CleaningTool::switchOn() {
  shop.progressbar_Come();
  if (kind.loopClip) loop.loop(kind.loopClip);
  // `switchOff` leaves this endless animation running, so it may be started at the first pick-up
  // only.
  if (kind.frames && !pumping) {
    pumping = inHand->run(forever(animate({numbered(kind.frames, 1), numbered(kind.frames, 2)}, 0.2)));
  }
}

void CleaningTool::switchOff() {
  loop.stop();
  if (jet) jet->setPosition(jetParked);
}

}  // namespace wrenfield::carriage_repair
