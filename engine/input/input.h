#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/scene/draw_list.h"

namespace engine {

/// Collects what the player does and hands it to the scene once a frame. Points are in design units.
///
/// Only one finger counts at a time. Since games measure rubbing in moves, a frame delivers at most one
/// move, and none for a finger that stays still.
class Input {
 public:
  using Finger = std::int64_t;

  void press(Vec2 point, Finger which = 0);
  void move(Vec2 point, Finger which = 0);
  void release(Finger which = 0);
  /// Releases whichever finger is down.
  void cancel();
  /// Ends the touch that was delivered now, as a release would, for all that hold it, and ignores the rest
  /// of it. Keys, and touches that began later, still arrive. May be called from a key handler, not from a
  /// touch handler.
  void interrupt();
  void releaseKey(Key key);

  /// Points outside the scene are held at its edge.
  void deliver(Node& scene);
  /// To be called when the scene goes: the rest of the current touch reaches nobody.
  void forgetListeners() { claimants.clear(); }

 private:
  enum class Kind { Began, Moved, Ended, KeyReleased };

  struct Event {
    Kind kind;
    Vec2 point = {};
    Key key = {};
  };

  std::vector<Node*> listenersOf(Node& scene);
  Touch touchFor(const Node& listener) const;
  void begin(Node& scene, Vec2 at);
  bool moveTo(Vec2 at);
  void end();

  std::optional<Finger> finger;
  std::deque<Event> queue;
  std::vector<Node*> claimants;
  DrawList order;
  Vec2 point;
  Vec2 previous;
};

}  // namespace engine
