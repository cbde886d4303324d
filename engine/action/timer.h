#pragma once

#include "engine/action/action.h"

namespace engine {

/// One callback with at most one pending call. It runs while its owner is on stage, and is untouched by
/// the owner's stopActions().
class Timer {
 public:
  Timer(Node& owner, Callback callback) : owner(owner), callback(std::move(callback)) {}
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer() { cancel(); }

  /// Calls back once, in the next frame at the earliest; the callback may set the timer again.
  /// Does nothing while a call is pending.
  void once(double seconds);
  /// Calls back again and again, at most once a frame. While a call is pending, only renews the interval.
  void every(double seconds);
  void everyFrame() { every(secondsPerFrame); }
  void cancel();
  bool pending() const { return id != 0; }

 private:
  class Countdown;

  Node& owner;
  Callback callback;
  ActionId id = 0;
  Ticks interval = 0;
};

}  // namespace engine
