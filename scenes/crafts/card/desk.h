#pragma once

#include "scenes/crafts/tool_in_level.h"

namespace wrenfield::card {

/// From a place in a choice panel to where its contents wait while it is closed.
inline constexpr Vec2 parked{0, -500};
/// From a tool's place to where it waits.
inline constexpr Vec2 inTheWings{2000, 0};
/// The card takes nothing out and places no Next button of its own.
inline constexpr ToolInLevel::Style deskStyle{.toWings = inTheWings,
                                              .arrivalSeconds = 0.5,
                                              .handPicture = "hand_pointer_Vosk.png",
                                              .handLook = {.z = 20, .globalZ = 50}};

/// The table that the card is made on, and what all the work on it shares.
class Desk {
 public:
  explicit Desk(ToolInLevel& level);

  ToolInLevel& level;

  /// Keeps tabs and options from reacting. Every lock opens at its own time, even if a later one was set.
  void lock(double seconds);
  bool isLocked() const { return touchLock; }

  void showStrip();
  void parkStrip();
  /// Sends a tail of sparkles along with a chosen option.
  void trail(Vec2 from, Vec2 to);
  void particleTouch(Vec2 place);

  /// Slides a tool in from the wings and offers it. Its hint shows once it has arrived.
  void toolIN(Tool& tool, HintPath hint, ToolUse use);

 private:
  Sprite* optionStrip = nullptr;
  Emitter* trailParticle = nullptr;
  bool touchLock = false;
};

}  // namespace wrenfield::card
