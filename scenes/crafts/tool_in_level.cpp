/*
 * Moves things between the wings and their places, and wraps the tools' offers, the hints and the
 * praise for the levels built on it. Sprites are added shifted by `toWings`; sliding in subtracts
 * that shift and sliding out adds it again, so the two can be repeated in turn.
 */
#include "scenes/crafts/tool_in_level.h"

namespace wrenfield {
namespace {

constexpr Burst confetti{"Parrow_Fullscreen.plist", "cheer.mp3", 1.5, 2, 0, 1};

// A tool's way is reckoned from its pickup point, a node's from where it stands at the call, so a
// node must have finished its last slide first. With `toWings` {400, 0}, a node waiting at x 541
// goes to 141 and back to 541.
void shift(ToolInLevel::Thing thing, Vec2 by, double wait, double seconds, Ease ease) {
  const auto wayTo = [&](Vec2 place) { return sequence(delay(wait), moveTo(seconds, place, ease)); };
  if (Tool** tool = std::get_if<Tool*>(&thing)) {
    const Vec2 place = (*tool)->pickupPoint + by;
    (*tool)->travelTo(place, wayTo(place));
  } else {
    Node* node = std::get<Node*>(thing);
    node->run(wayTo(node->position() + by));
  }
}

}  // namespace

// `hand` is initialised before the member `style`, so its arguments must come from the parameter,
// which hides the member here.
ToolInLevel::ToolInLevel(const Style& style)
    : Level({"touch_obj.mp3", "drop2.mp3", Ease::BackOut, 0.7}),
      hand(*this, style.handPicture, style.handLook),
      style(style) {
  preloadPraise(praise::usual);
}

Sprite* ToolInLevel::addWaiting(const std::string& file, Vec2 place, const Look& look) {
  return add<Sprite>(file, place + style.toWings, look);
}

void ToolInLevel::slideIn(Thing thing, double wait, double seconds) {
  shift(thing, -style.toWings, wait, seconds, Ease::BackOut);
}

void ToolInLevel::toolIN(const std::vector<Thing>& things, double wait, Callback arrived) {
  announceArrival();
  for (const Thing& thing : things) slideIn(thing, wait, style.arrivalSeconds);
  if (arrived) after(wait + style.arrivalSeconds, std::move(arrived));
}

void ToolInLevel::toolOUT(const std::vector<Thing>& things, double wait, Callback left) {
  after(0.5, playClip("item_gone.mp3"));
  for (const Thing& thing : things) shift(thing, style.toWings, wait, style.departureSeconds, Ease::BackIn);
  if (left) after(wait + style.departureSeconds, std::move(left));
}

void ToolInLevel::offerDrop(Tool& tool, const Node* target, Callback dropped, ToolUse use) {
  use.picked = [this, picked = std::move(use.picked)] {
    handHide();
    if (picked) picked();
  };
  use.dragged = [&tool, target, dropped, dragged = std::move(use.dragged)](Vec2 finger) {
    if (dragged) dragged(finger);
    if (!tool.overlaps(*target)) return;
    // Withdrawn first, so that `dropped` can place the tool or send it back itself.
    tool.withdraw();
    dropped();
  };
  tool.offer(std::move(use));
}

void ToolInLevel::handoneway1(HintPath path, double rotation) {
  hand.sprite().setRotation(rotation);
  hand.HandOneWayRun(path);
}

void ToolInLevel::praisedBurst(const Burst& kind, Vec2 place) {
  burst(kind, place);
  appreciate_sound();
}

void ToolInLevel::fullscrnpartical() {
  burst(confetti, {407, 305});
  panel().Enter_Next_Btn(style.nextButtonPlace);
}

void ToolInLevel::onTouchEnded(const Touch& touch) {
  // `keptInHand` may stay set after the tool is withdrawn; `isInHand` then lets the release
  // through again.
  if (!keptInHand || !keptInHand->isInHand()) Level::onTouchEnded(touch);
}

}  // namespace wrenfield
