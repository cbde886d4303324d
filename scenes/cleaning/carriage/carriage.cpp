/*
 * Runs the carriage level as a chain of ten tasks. Construction starts the first, and each task is
 * handed a callback that begins its successor; the last one, the tabs, has none. Touches are
 * offered to the tabs before the base level handles them.
 */
#include "scenes/cleaning/carriage/carriage.h"

namespace wrenfield::carriage_repair {

carriage::carriage()
    : Level({.pickClip = "button_touch.mp3",
             .flyBackClip = nullptr,
             .flyBackEase = Ease::None,
             .restSeconds = 0.5}) {
  begin(Task::Tissue);
}

bool carriage::onTouchBegan(const Touch& touch) {
  choices.touch(touch.point);
  return Level::onTouchBegan(touch);
}

void carriage::begin(Task task) {
  // The callback keeps its own copy of `next`, so it can run long after this call of `begin` has
  // returned.
  const auto then = [this](Task next) -> Callback { return [this, next] { begin(next); }; };
  switch (task) {
    case Task::Tissue: return dust.wipe(then(Task::Spray));
    case Task::Spray: return windows.wet(then(Task::Towel));
    case Task::Towel: return windows.dry(then(Task::Sponge));
    case Task::Sponge: return algae.soap(then(Task::WaterPipe));
    case Task::WaterPipe: return algae.rinse(then(Task::Stair));
    case Task::Stair: return stair.start(then(Task::Wheel));
    case Task::Wheel: return wheel.start(then(Task::Curtain));
    case Task::Curtain: return curtain.start(then(Task::Polish));
    case Task::Polish: return polish.apply(then(Task::Choices));
    case Task::Choices: return choices.bringTabs();
  }
}

}  // namespace wrenfield::carriage_repair
