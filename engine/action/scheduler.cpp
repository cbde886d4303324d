/*
 * Cuts each frame at the moments when some action begins or ends a step, and advances the active
 * entries from one such moment to the next. Stopping only marks an entry; it is removed at the end
 * of the frame, so callbacks can start and stop runs during a pass.
 */
#include "engine/action/scheduler.h"

#include "engine/scene/node.h"

namespace engine {

bool Scheduler::Entry::active() const { return !run.stopped && run.node.isOnStage(); }

ActionId Scheduler::start(Node& node, Action action, Kind kind) {
  entries.push_back(std::make_unique<Entry>(Entry{++lastId, kind, std::move(action), {node}}));
  return lastId;
}

void Scheduler::stop(ActionId id) {
  for (auto& entry : entries) {
    if (entry->id == id) entry->run.stopped = true;
  }
}

void Scheduler::stopAll(const Node& node, Kind kind) {
  for (auto& entry : entries) {
    if (!entry->run.stopped && &entry->run.node == &node && entry->kind == kind) entry->run.stopped = true;
  }
}

int Scheduler::countActions(const Node& node) const {
  return std::ranges::count_if(entries, [&](const auto& entry) {
    return !entry->run.stopped && &entry->run.node == &node && entry->kind == Kind::Action;
  });
}

Ticks Scheduler::horizon() const {
  Ticks nearest = ticksPerFrame;
  for (const auto& entry : entries) {
    if (entry->active()) nearest = std::min(nearest, entry->action->horizon());
  }
  return nearest;
}

void Scheduler::advanceOneFrame() {
  rest = ticksPerFrame;
  // A frame has 10,000 ticks. A running delay with 6,000 left splits it into passes of 6,000 and
  // 4,000. With the frame used up, the loop still goes on while something is due at this moment.
  for (Ticks next = horizon(); rest > 0 || next == 0; next = horizon()) {
    const Ticks elapsed = std::min(next, rest);
    rest -= elapsed;
    // Callbacks append entries; those join in at the next pass, at this same moment.
    for (std::size_t index = 0, count = entries.size(); index < count; ++index) {
      // Stays valid when a callback makes the vector grow, since the entries themselves are on the
      // heap.
      Entry& entry = *entries[index];
      if (!entry.active() || (elapsed == 0 && entry.action->horizon() > 0)) continue;
      if (entry.action->advance(entry.run, elapsed)) entry.run.stopped = true;
    }
  }
  std::erase_if(entries, [](const auto& entry) { return entry->run.stopped; });
}

}  // namespace engine
