/*
 * Queues touches and keys as they come in, and hands them to the scene's nodes when deliver() is
 * called. A touch is offered to the listeners as it begins; those that accept it become claimants
 * and get its moves and its end.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <ranges>
#include <utility>

namespace engine {

void Input::press(Vec2 at, Finger which) {
  if (finger) return;
  finger = which;
  queue.push_back({Kind::Began, at});
}

void Input::move(Vec2 at, Finger which) {
  if (finger != which) return;
  // Only neighbouring moves merge, so a move never jumps over a press, a release or a key.
  if (!queue.empty() && queue.back().kind == Kind::Moved) queue.pop_back();
  queue.push_back({Kind::Moved, at});
}

void Input::release(Finger which) {
  if (finger == which) cancel();
}

void Input::cancel() {
  if (std::exchange(finger, std::nullopt)) queue.push_back({Kind::Ended});
}

void Input::interrupt() {
  // Up to a later press, the queue holds keys and the rest of the touch that was delivered.
  const auto later = std::ranges::find(queue, Kind::Began, &Event::kind);
  // With no later press queued, a finger still down belongs to the interrupted touch. Forgetting
  // it makes its further moves and its release count for nothing.
  if (later == queue.end()) finger.reset();
  queue.erase(
      std::remove_if(queue.begin(), later, [](const Event& event) { return event.kind != Kind::KeyReleased; }),
      later);
  end();
}

void Input::releaseKey(Key key) { queue.push_back({.kind = Kind::KeyReleased, .key = key}); }

void Input::deliver(Node& scene) {
  const Rect screen{{}, scene.size()};
  bool moved = false;
  // Each event leaves the queue before it is handled, since a handler may interrupt the touch.
  while (!queue.empty() && !(moved && queue.front().kind == Kind::Moved)) {
    const Event event = queue.front();
    queue.pop_front();
    switch (event.kind) {
      case Kind::Began: begin(scene, screen.clamp(event.point)); break;
      case Kind::Moved: moved = moveTo(screen.clamp(event.point)); break;
      case Kind::Ended: end(); break;
      case Kind::KeyReleased:
        for (Node* listener : listenersOf(scene)) listener->onKeyReleased(event.key);
        break;
    }
  }
}

std::vector<Node*> Input::listenersOf(Node& scene) {
  std::vector<Node*> listeners;
  // Goes through the draw list backwards, so the node that comes last in it is asked first.
  for (const auto& item : std::views::reverse(order.fill(scene, DrawList::Take::All))) {
    if (item.node->listening() != Listening::No) listeners.push_back(item.node);
  }
  return listeners;
}

Touch Input::touchFor(const Node& listener) const {
  return {listener.fromScreen(point), listener.fromScreen(previous), point};
}

void Input::begin(Node& scene, Vec2 at) {
  // Both points start out equal, so a new touch shows no movement.
  previous = point = at;
  for (Node* listener : listenersOf(scene)) {
    if (!listener->onTouchBegan(touchFor(*listener))) continue;
    claimants.push_back(listener);
    // A swallowing listener stops the search only if it accepted the touch; one that refuses lets
    // it through.
    if (listener->listening() == Listening::Swallowing) break;
  }
}

bool Input::moveTo(Vec2 at) {
  // Points are already clamped here, so a finger that slides from 850 to 900 beside a scene 800
  // wide has not moved.
  if (at == point) return false;
  previous = std::exchange(point, at);
  for (Node* listener : claimants) listener->onTouchMoved(touchFor(*listener));
  return true;
}

void Input::end() {
  // The list is cleared only after this loop. A touch handler that called interrupt() would come
  // back here and clear it in mid-loop.
  for (Node* listener : claimants) listener->onTouchEnded(touchFor(*listener));
  claimants.clear();
}

}  // namespace engine
