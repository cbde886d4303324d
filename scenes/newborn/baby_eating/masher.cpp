/*
 * Mashes food by rubbing away a sprite whose opacity is the only progress count. Each drag runs
 * stroke(), which reports finer stages on the way and ends in finish().
 */
#include "scenes/newborn/baby_eating/masher.h"

namespace wrenfield::baby_eating {
namespace {

constexpr int strokesPerPicture = 64;

}  // namespace

Masher::Masher(ToolBackLevel& level)
    : level(level),
      masher(level, level.add<Sprite>("mesh_tool_babaEatingVosk.png", parked({103, 325}), {.z = 4})) {}

Step Masher::mashing(Task newTask) {
  // One task is held at a time, so each mashing step needs its own Masher.
  task = std::move(newTask);
  return {.come = [this] { bring(); }, .back = [this] { goOut(masher); }};
}

void Masher::bring() {
  comeIn(masher);
  level.offer(masher, task.hint, 1, {.dragged = [this](Vec2) { stroke(); }, .released = [this] { rest(); }});
}

void Masher::stroke() {
  const Stroke result = rubAway(*task.food, *masher.inHand);
  if (result == Stroke::Missed) return lift();
  if (result == Stroke::Finished) return finish();

  masher.button->setZ(task.vesselFront->z() - 1);
  const int left = task.food->opacity();
  // Opacity 192 gives 4 - 3 = 1, 128 gives 2 and 64 gives 3. A drop of more than one per stroke
  // could skip a stage.
  if (left % strokesPerPicture == 0) task.refined(4 - left / strokesPerPicture);
  squelch.keepPlaying();
}

void Masher::rest() {
  lift();
  squelch.stop();
}

void Masher::finish() {
  rest();
  masher.withdraw();
  masher.flyBack();
  if (task.mashed) task.mashed();
  level.after(0.1, [this] { level.GenralParticleLarge(task.burst); });
  level.praiseAfter(task.praiseWait);
  level.steps.finish(1);
}

}  // namespace wrenfield::baby_eating
