/*
 * Moves a tool between away, offered and in hand, and keeps its button and hand sprite in line
 * with that state. The level passes touches to `tryPick`, `drag` and `release`, which call the
 * handlers of the current use. Journeys of the button and flights of the hand sprite are tracked
 * apart, so that each can be stopped alone.
 */
#include "scenes/common/tool.h"

#include "scenes/common/level.h"

namespace wrenfield {
namespace {

void playIfAny(const char* clip) {
  if (clip) sound().play(clip);
}

// Takes a copy, since the handler may offer the tool anew.
template <class Handler, class... Arguments>
void tell(Handler handler, Arguments... arguments) {
  if (handler) handler(arguments...);
}

}  // namespace

Tool::Tool(Level& level, Sprite* button, Sprite* inHand)
    : button(button),
      inHand(inHand ? inHand : button),
      manner(level.toolManner),
      pickupPoint(button->position()),
      rest(level, [this] { offerAgain(); }) {
  level.tools.push_back(this);
}

void Tool::travelTo(Vec2 place, Action way) {
  pickupPoint = place;
  button->stopAction(journey);
  // With one sprite for both roles, a flight still under way would pull against the new journey.
  if (button == inHand) button->stopAction(flight);
  journey = button->run(std::move(way));
}

void Tool::offer(ToolUse newUse) {
  use = std::move(newUse);
  offerAgain();
}

void Tool::offerAgain() {
  if (state == State::Away) state = State::Offered;
}

void Tool::withdraw() {
  state = State::Away;
  // Otherwise a rest begun by an early release would offer the withdrawn tool again.
  rest.cancel();
}

void Tool::flyBack(double wait, Callback landed) {
  const auto takeOff = [this] { playIfAny(manner.flyBackClip); };
  // Hiding comes before showing, so that a tool with a single sprite ends up visible; `tryPick`
  // keeps the same order.
  const auto land = [this] {
    inHand->hide();
    button->show();
  };
  inHand->stopAction(flight);
  flight = inHand->after(
      wait, sequence(takeOff, moveTo(0.5, pickupPoint, manner.flyBackEase), land, std::move(landed)));
}

bool Tool::tryPick(Vec2 finger) {
  if (state != State::Offered) return false;
  if (!button->contains(finger) && !(use.alsoPickedBy && use.alsoPickedBy->contains(finger))) return false;

  state = State::InHand;
  button->stopAction(journey);
  inHand->stopAction(flight);
  // The journey may have been stopped halfway, so the button is put at its home.
  button->setPosition(pickupPoint);
  button->hide();
  inHand->setPosition(finger + grip);
  inHand->show();
  playIfAny(manner.pickClip);
  tell(use.picked);
  return true;
}

void Tool::drag(Vec2 finger) {
  inHand->setPosition(finger + grip);
  tell(use.dragged, finger);
}

void Tool::release() {
  // With `restSeconds` 0 the tool can be picked again at once, even in flight; with 2 it is away
  // until the timer offers it 2 s later.
  state = manner.restSeconds > 0 ? State::Away : State::Offered;
  if (state == State::Away) rest.once(manner.restSeconds);
  flyBack();
  tell(use.released);
}

}  // namespace wrenfield
