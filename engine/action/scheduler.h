#pragma once

#include <vector>

#include "engine/action/action.h"

namespace engine {

/// Runs the actions and timers of the nodes in the running scene; those of other nodes wait.
/// Callbacks fire in time order, also within a frame, and ties in the order started.
class Scheduler {
 public:
  /// A timer is not one of its node's actions: it is not counted, nor stopped with them.
  enum class Kind { Action, Timer };

  ActionId start(Node& node, Action action, Kind kind);
  /// Does nothing for 0 or for a run that is over.
  void stop(ActionId id);
  void stopAll(const Node& node, Kind kind);
  int countActions(const Node& node) const;

  void advanceOneFrame();
  /// Zero between frames.
  Ticks restOfFrame() const { return rest; }

 private:
  struct Entry {
    ActionId id;
    Kind kind;
    Action action;
    Motion::Run run;

    bool active() const;
  };

  Ticks horizon() const;

  std::vector<std::unique_ptr<Entry>> entries;
  ActionId lastId = 0;
  Ticks rest = 0;
};

}  // namespace engine
