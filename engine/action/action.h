#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>

namespace engine {

class Node;

/// Game time is counted in whole ticks, so that durations add up exactly.
using Ticks = std::int64_t;
inline constexpr Ticks ticksPerSecond = 600'000;
inline constexpr Ticks ticksPerFrame = ticksPerSecond / 60;
inline constexpr double secondsPerFrame = 1.0 / 60;

inline Ticks toTicks(double seconds) { return seconds > 0 ? std::llround(seconds * ticksPerSecond) : 0; }

/// Names one run of an action. It is never 0 and never reused.
using ActionId = std::uint64_t;

using Callback = std::function<void()>;

/// The inside of an action: something that happens to a node over time.
class Motion {
 public:
  struct Run {
    Node& node;
    bool stopped = false;
  };

  virtual ~Motion() = default;

  /// The time until the motion next begins or ends a step. It is never advanced past that moment.
  virtual Ticks horizon() const = 0;
  /// Returns true when the motion is over; advancing it again then starts it afresh.
  virtual bool advance(Run& run, Ticks elapsed) = 0;
};

/// What a node can run; see actions.h. Any callable converts to an instant action that calls it.
class Action {
 public:
  explicit Action(std::unique_ptr<Motion> motion) : motion(std::move(motion)) {}
  template <std::invocable Function>
  Action(Function function) : Action(calling(std::move(function))) {}

  Motion* operator->() const { return motion.get(); }

 private:
  static Action calling(Callback callback);

  std::unique_ptr<Motion> motion;
};

}  // namespace engine
