/*
 * Steps through a level's tasks with two timers: `leaving` fires `ToolBack`, which starts `coming`
 * through `moveOn`, and that fires `ToolCome`.
 */
#include "scenes/common/step_chain.h"

#include "scenes/common/motions.h"

namespace wrenfield {

StepChain::StepChain(Node& level, StepClip coming, StepClip leaving, Callback ended)
    : level(level), comingClip(coming), leavingClip(leaving), ended(std::move(ended)) {}

void StepChain::moveOn(double wait) {
  // Counted up at once, before the wait. With three steps, the third call makes it 3, and
  // `ToolCome` then calls `ended`.
  ++taskStep;
  coming.once(wait);
}

void StepChain::ToolCome() {
  if (taskStep == steps.size()) return ended();
  const Step& step = steps.at(taskStep);
  if (!step.comesQuietly) level.after(comingClip.wait, playClip(comingClip.file));
  step.come();
}

void StepChain::ToolBack() {
  const Step& step = steps.at(taskStep);
  if (!step.leavesQuietly) level.after(leavingClip.wait, playClip(leavingClip.file));
  if (step.back) step.back();
  moveOn(step.pause);
}

}  // namespace wrenfield
