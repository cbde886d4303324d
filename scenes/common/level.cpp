/*
 * Routes the touches of a level and shows its bursts. A touch that begins is tried on the tools
 * first, then on the awaited taps, and is used by the first that accepts it. Moves and the lift go
 * to whichever tool is in the hand, found anew each time by its state.
 */
#include "scenes/common/level.h"

#include "shell/banner_fit.h"

namespace wrenfield {

Level::Level(const ToolManner& toolManner)
    : toolManner(toolManner), coinPanel(add(std::make_unique<coin_panal>(), {}, {.z = 10})) {
  listen(Listening::Swallowing);
  viewScale(*this);
}

void Level::awaitTap(std::vector<const Node*> anyOf, Callback tapped) {
  taps.push_back({std::move(anyOf), std::move(tapped)});
}

void Level::forgetTap(const Node* target) {
  // A tap that waits on several targets is dropped whole if this is one of them.
  std::erase_if(taps, [&](const Tap& tap) { return std::ranges::count(tap.targets, target) > 0; });
}

Emitter* Level::burst(const Burst& kind, Vec2 place) {
  auto* emitter = add<Emitter>(kind.file, place, {.z = kind.z, .globalZ = kind.globalZ, .scale = kind.scale});
  if (kind.seconds) emitter->setDuration(*kind.seconds);
  if (kind.clip) sound().play(kind.clip);
  return emitter;
}

void Level::ViewCompleteParticle(const Burst& finale) {
  burst(finale, screenCentre);
  coinPanel->Enter_Next_Btn();
}

Tool* Level::toolInHand() const {
  const auto held = std::ranges::find_if(tools, &Tool::isInHand);
  return held == tools.end() ? nullptr : *held;
}

bool Level::onTouchBegan(const Touch& touch) {
  for (Tool* tool : tools) {
    if (tool->tryPick(touch.point)) return true;
  }
  const auto isHit = [&](const Node* target) { return target->contains(touch.point); };
  const auto hit =
      std::ranges::find_if(taps, [&](const Tap& tap) { return std::ranges::any_of(tap.targets, isHit); });
  if (hit != taps.end()) {
    // Moved out and erased before the call, since the callback may await a new tap and so change
    // `taps`; it also cannot fire twice.
    const Callback tapped = std::move(hit->tapped);
    taps.erase(hit);
    tapped();
  }
  return true;
}

void Level::onTouchMoved(const Touch& touch) {
  // Once a tool is withdrawn in mid-drag, none is found here, and the rest of that touch has no
  // effect on it.
  if (Tool* tool = toolInHand()) tool->drag(touch.point);
}

void Level::onTouchEnded(const Touch&) {
  if (Tool* tool = toolInHand()) tool->release();
}

}  // namespace wrenfield
