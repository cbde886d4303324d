#pragma once

#include <functional>

#include "scenes/common/motions.h"

namespace wrenfield {

class Level;

/// How the tools of a level sound and fly. A null clip is silent.
struct ToolManner {
  const char* pickClip;
  const char* flyBackClip;
  Ease flyBackEase = Ease::BackInOut;
  /// For how long after an early release the tool cannot be picked.
  double restSeconds = 0;
};

/// What a tool does while it is offered. Any of it may be left out.
struct ToolUse {
  Callback picked = {};
  /// Called at each move of the finger, with the tool already under it.
  std::function<void(Vec2 finger)> dragged = {};
  /// Called when the finger lifts before the tool was withdrawn; it is already flying back.
  Callback released = {};
  /// Something else that picks the tool when touched.
  const Node* alsoPickedBy = nullptr;
};

/// Something that the player picks up and drags: a button that turns into another sprite in the hand, or
/// one sprite that is both. Both are children of the level, or of a layer that lies on it.
///
/// Two rules hold for the whole game. A pick ends the tool's slide-in or fly-back first, so that no pending
/// move, hide or show acts on it in the hand, and its home stays its home. And a picked tool shows at the
/// finger at once.
class Tool {
 public:
  Tool(Level& level, Sprite* button, Sprite* inHand = nullptr);
  Tool(const Tool&) = delete;
  Tool& operator=(const Tool&) = delete;

  Sprite* const button;
  Sprite* const inHand;
  /// The level's, unless changed.
  ToolManner manner;
  /// The tool's home: where it last travelled to, or first stood.
  Vec2 pickupPoint;
  /// Where it hangs in the hand, from the finger.
  Vec2 grip;

  /// Makes `place` the home, and has the button go there by `way`, in place of any earlier journey.
  void travelTo(Vec2 place, Action way);
  void slideTo(Vec2 place) { travelTo(place, slide(place)); }

  /// From now on a touch on the button picks the tool; after an early release it can be picked again.
  void offer(ToolUse newUse);
  void offerAgain();
  /// Takes the tool out of the player's hand, and leaves it where it is until it is offered again.
  void withdraw();
  bool isInHand() const { return state == State::InHand; }
  bool overlaps(const Node& target) const { return inHand->overlaps(target); }

  /// After a wait, flies home in 0.5 s and turns back into the button. A pick cancels it, `landed` too.
  void flyBack(double wait = 0, Callback landed = {});

 private:
  friend class Level;

  enum class State { Away, Offered, InHand };

  bool tryPick(Vec2 finger);
  void drag(Vec2 finger);
  void release();

  State state = State::Away;
  ToolUse use;
  ActionId journey = 0;
  ActionId flight = 0;
  Timer rest;
};

}  // namespace wrenfield
