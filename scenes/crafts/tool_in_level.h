#pragma once

#include <variant>

#include "scenes/common/held_clip.h"
#include "scenes/common/hints.h"
#include "scenes/common/level.h"
#include "scenes/common/praise.h"

namespace wrenfield {

/// What the card, the care and the sewing level share: things that wait beside the screen and slide in and
/// out, the tools' manner, the hint hand, praised bursts and the cheer at the end.
class ToolInLevel : public Level {
 public:
  /// Where the levels differ.
  struct Style {
    /// From a thing's place to where it waits before, and goes after, its task.
    Vec2 toWings;
    double arrivalSeconds;
    double departureSeconds;
    Vec2 nextButtonPlace;
    const char* handPicture = "hand.png";
    Look handLook = {};
  };

  /// A tool takes its home along, and a pick ends its slide.
  using Thing = std::variant<Node*, Tool*>;

  /// The clip of the tool that is at work.
  HeldClip workClip;
  HintHand hand;

  /// Adds a sprite that waits in the wings, and that `toolIN` will bring to `place`.
  Sprite* addWaiting(const std::string& file, Vec2 place, const Look& look = {});
  /// Plays the arrival clip, and after a wait slides the things in from the wings.
  void toolIN(const std::vector<Thing>& things, double wait, Callback arrived = {});
  /// Plays the parting clip, and after a wait slides the things out to the wings.
  void toolOUT(const std::vector<Thing>& things, double wait, Callback left = {});
  /// The two halves of `toolIN`, for an arrival with a timing of its own.
  void announceArrival() { after(0.5, playClip("tool_comesin-1.mp3")); }
  void slideIn(Thing thing, double wait, double seconds);

  /// Offers a tool whose pick ends the hint, and which is withdrawn as soon as it touches the target.
  void offerDrop(Tool& tool, const Node* target, Callback dropped, ToolUse use = {});
  /// Until the tool is withdrawn, lifting the finger leaves it where it is, and any drag carries it on.
  /// Null ends that.
  void keepInHand(const Tool* tool) { keptInHand = tool; }

  /// Starts a hint in place of the one before. Unturned, the fingertip is 45 left of and 45 above the path.
  void handoneway1(HintPath path, double rotation = 0);
  void handHide() { hand.HandHide(); }

  void appreciate_sound() { randomSound(praise::usual); }
  void praisedBurst(const Burst& kind, Vec2 place);
  /// Ends the level: confetti, a cheer and the Next button.
  void fullscrnpartical();

  void onTouchEnded(const Touch& touch) override;

 protected:
  explicit ToolInLevel(const Style& style);

 private:
  Style style;
  const Tool* keptInHand = nullptr;
};

}  // namespace wrenfield
