#pragma once

#include "scenes/crafts/princess_care/tool_buttons.h"

namespace wrenfield::princess_care {

struct Hint {
  HintPath path;
  double rotation = 0;
};

inline constexpr Hint tableToMouth{{{605, 178}, {440, 586}}};
inline constexpr Hint cornerToMiddle{{{707, 177}, {429, 325}}, -90};

/// Where the nursing aims and bursts, and where the meals aim.
inline constexpr Vec2 nursingMouth{382, 633};
inline constexpr Vec2 nursingBurst{382, 631};
inline constexpr Vec2 mealMouth{385, 631};

/// The usual wait before things slide in or out.
inline constexpr double shortly = 0.1;

/// The princess at her table, and the buttons that call for each task.
class DiningRoom {
 public:
  explicit DiningRoom(ToolInLevel& level);

  ToolInLevel& level;
  Skeleton* const princessSkeleton;
  ToolButtons buttons;

  /// Moves the one unseen drop target to where the next tool is wanted.
  const Node* aimAt(Vec2 place, double scale = 0.8);
  void handoneway(const Hint& hint) { level.handoneway1(hint.path, hint.rotation); }
  void StarPartical(Vec2 place);

  void chew() { princessSkeleton->play(0, "eating"); }
  void rest() { princessSkeleton->play(0, "normal"); }

  /// For a tool whose clip waits in the hand, and ends at an early release.
  ToolUse withWorkClip(const char* clip);

 private:
  Sprite* dropTarget;
};

}  // namespace wrenfield::princess_care
