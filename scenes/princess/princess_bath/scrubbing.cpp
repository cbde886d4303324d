/*
 * Runs the work of a dragged tool: each move strokes all the parts, counts those it finishes and
 * adds to the bar, until enough are done or the scrub's own test ends it. Then finish cleans up,
 * sends the tool back and ends the step.
 */
#include "scenes/princess/princess_bath/scrubbing.h"

namespace wrenfield::princess_bath {
namespace {

void finish(Bathroom& room, Tool& tool, const Scrub& scrub) {
  if (scrub.cleanUp) scrub.cleanUp();
  room.progressBar.fill();
  tool.withdraw();
  tool.flyBack();

  OnTouchesLevel& level = room.level;
  level.workClip.stop();
  level.after(0.3, [&room] { room.putBarAway(); });
  level.celebrate(scrub.burstPlace, 0.5);
  level.steps.finish(1);
}

// Returns how many parts this move has finished.
int work(Bathroom& room, const Node& tip, const Scrub& scrub) {
  int finished = 0;
  for (Sprite* part : scrub.parts) {
    const Stroke stroke = scrub.stroke(*part, tip);
    if (stroke == Stroke::Missed) continue;
    room.level.workClip.resume();
    // Two parts worked on in one move fill the bar twice.
    room.progressBar.add(scrub.percentPerStroke);
    if (stroke == Stroke::Finished) ++finished;
  }
  return finished;
}

}  // namespace

void offerScrub(Bathroom& room, Tool& tool, Scrub scrub) {
  // The count sits behind a shared pointer because the lambda cannot change its own captures, and
  // copies of it must add to the same total.
  const auto dragged = [&room, &tool, scrub, doneCount = std::make_shared<int>(0)](Vec2 finger) {
    *doneCount += work(room, scrub.aim ? scrub.aim(finger) : *tool.inHand, scrub);
    if (*doneCount >= scrub.partsNeeded || (scrub.isEnough && scrub.isEnough())) finish(room, tool, scrub);
  };
  room.offerWithBar(tool,
                    {.hint = scrub.hint, .clip = scrub.clip, .returnPlace = trayPlace, .dragged = dragged});
}

void setOpacity(std::span<Sprite* const> parts, int opacity) {
  for (Sprite* part : parts) part->setOpacity(opacity);
}

}  // namespace wrenfield::princess_bath
