/*
 * Runs a timer as a motion in the stage's scheduler, where the timer's id tells whether a call is
 * pending.
 */
#include "engine/action/timer.h"

#include <utility>

#include "engine/stage.h"

namespace engine {

class Timer::Countdown : public Motion {
 public:
  Countdown(Timer& timer, Ticks ticks, bool repeats) : timer(timer), repeats(repeats) { wind(ticks); }

  Ticks horizon() const override { return left; }

  bool advance(Run&, Ticks elapsed) override {
    left -= elapsed;
    if (left > 0) return false;
    if (repeats) {
      wind(timer.interval);
    } else {
      // Cleared before the callback, which would otherwise find the timer pending and could not
      // set it again.
      timer.id = 0;
    }
    timer.callback();
    return !repeats;
  }

 private:
  // At least one tick beyond this frame: with 4,000 ticks left, an interval of 1,000 becomes
  // 4,001. A short interval thus cannot fire twice in a frame.
  void wind(Ticks ticks) { left = std::max(ticks, stage().scheduler.restOfFrame() + 1); }

  Timer& timer;
  bool repeats;
  Ticks left = 0;
};

void Timer::once(double seconds) {
  if (pending()) return;
  id = stage().scheduler.start(owner, Action(std::make_unique<Countdown>(*this, toTicks(seconds), false)),
                               Scheduler::Kind::Timer);
}

void Timer::every(double seconds) {
  // A repeating countdown under way keeps its remaining time and takes up the new interval after
  // its next call.
  interval = toTicks(seconds);
  if (pending()) return;
  id = stage().scheduler.start(owner, Action(std::make_unique<Countdown>(*this, interval, true)),
                               Scheduler::Kind::Timer);
}

void Timer::cancel() {
  if (pending()) stage().scheduler.stop(std::exchange(id, 0));
}

}  // namespace engine
