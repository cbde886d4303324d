// The instant actions, and the actions that are made of others.

#include <limits>

#include "engine/action/actions.h"
#include "engine/scene/node.h"

namespace engine {
namespace {

// Its horizon is always 0, so it is due at once, and it is over after a single call.
class Instant : public Motion {
 public:
  explicit Instant(std::function<void(Node&)> effect) : effect(std::move(effect)) {}

  Ticks horizon() const override { return 0; }

  bool advance(Run& run, Ticks) override {
    effect(run.node);
    return true;
  }

 private:
  std::function<void(Node&)> effect;
};

// Runs its actions one after another; only the current one is advanced and asked for its horizon.
class Sequence : public Motion {
 public:
  explicit Sequence(std::vector<Action> actions) : actions(std::move(actions)) {}

  Ticks horizon() const override { return actions.empty() ? 0 : actions[current]->horizon(); }

  bool advance(Run& run, Ticks elapsed) override {
    // The elapsed time belongs to the action that was running. Those that start after it in the
    // same call begin at this very moment, so they get 0.
    for (; current < actions.size(); ++current, elapsed = 0) {
      if (!actions[current]->advance(run, elapsed)) return false;
    }
    // Back to the first action, so that a surrounding repeat can run the sequence afresh.
    current = 0;
    return true;
  }

 private:
  std::vector<Action> actions;
  std::size_t current = 0;
};

class Together : public Motion {
 public:
  explicit Together(std::vector<Action> actions) {
    for (auto& action : actions) strands.push_back({std::move(action)});
  }

  // The nearest end among the unfinished strands, so that no strand is advanced past a step of its
  // own.
  Ticks horizon() const override {
    Ticks nearest = std::numeric_limits<Ticks>::max();
    for (const auto& strand : strands) {
      if (!strand.over) nearest = std::min(nearest, strand.action->horizon());
    }
    return nearest;
  }

  bool advance(Run& run, Ticks elapsed) override {
    // A finished strand is skipped, because advancing it again would restart it. With strands of 1
    // s and 2 s, the first rests during the last second.
    for (auto& strand : strands) strand.over = strand.over || strand.action->advance(run, elapsed);
    if (!std::ranges::all_of(strands, &Strand::over)) return false;
    for (auto& strand : strands) strand.over = false;
    return true;
  }

 private:
  struct Strand {
    Action action;
    bool over = false;
  };

  std::vector<Strand> strands;
};

class Repeat : public Motion {
 public:
  Repeat(unsigned times, Action action) : times(times), action(std::move(action)) {}

  Ticks horizon() const override { return action->horizon(); }

  bool advance(Run& run, Ticks elapsed) override {
    // An action may stop its own run, so that is checked before each pass. A pass that begins in
    // the same call as the last one ended gets no time.
    for (; passes < times && !run.stopped; ++passes, elapsed = 0) {
      if (!action->advance(run, elapsed)) return false;
    }
    passes = 0;
    return true;
  }

 private:
  unsigned times;
  Action action;
  unsigned passes = 0;
};

// Never reports that it is over; it ends when its run is stopped.
class Forever : public Motion {
 public:
  explicit Forever(Action action) : action(std::move(action)) {}

  Ticks horizon() const override { return rest > 0 ? rest : action->horizon(); }

  bool advance(Run& run, Ticks elapsed) override {
    // Sits out the wait that follows a pass without duration, then starts the next pass at that
    // moment.
    if (rest > 0) {
      rest -= elapsed;
      if (rest > 0) return false;
      elapsed = 0;
    }
    const bool tookTime = elapsed > 0;
    if (!action->advance(run, elapsed) || run.stopped) return false;
    // Without this wait the horizon would stay at 0, and the scheduler would never get to the end
    // of the frame.
    if (!tookTime) rest = ticksPerFrame;
    // After a pass that took time, the next starts at the same moment. This goes one level deep at
    // most, since a call with 0 elapsed cannot take this branch again.
    return tookTime && advance(run, 0);
  }

 private:
  Action action;
  Ticks rest = 0;
};

Action instantly(std::function<void(Node&)> effect) {
  return Action(std::make_unique<Instant>(std::move(effect)));
}

}  // namespace

Action Action::calling(Callback callback) {
  return instantly([callback = std::move(callback)](Node&) {
    // Calling an empty std::function would throw, so an empty callback does nothing.
    if (callback) callback();
  });
}

Action show() { return instantly(&Node::show); }

Action hide() { return instantly(&Node::hide); }

Action place(Vec2 position) {
  return instantly([position](Node& node) { node.setPosition(position); });
}

Action sequence(std::vector<Action> actions) { return Action(std::make_unique<Sequence>(std::move(actions))); }

Action together(std::vector<Action> actions) { return Action(std::make_unique<Together>(std::move(actions))); }

Action repeat(unsigned times, Action action) {
  return Action(std::make_unique<Repeat>(times, std::move(action)));
}

Action forever(Action action) { return Action(std::make_unique<Forever>(std::move(action))); }

}  // namespace engine
