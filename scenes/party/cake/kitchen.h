#pragma once

#include "scenes/common/step_chain.h"
#include "scenes/common/tool_hint.h"
#include "scenes/party/deco_level.h"

namespace wrenfield::cake {

inline constexpr Vec2 bowlPlace{525, 433};
/// Where most ingredients stand.
inline constexpr Vec2 counterPlace{175, 300};
/// From where a thing waits, off the left edge, to where it stands.
inline constexpr Vec2 wayIn{500, 0};
inline constexpr HintPath counterToBowl{{230, 272}, {633, 425}};

/// The mixing bowl and all that goes into it, in drawing order. A dipped beater covers only the back.
struct Bowl {
  static constexpr int backZ = -2;
  static constexpr int dippedZ = -1;

  explicit Bowl(Node& kitchen);

  Sprite* const back;
  Sprite* const flour;
  Sprite* const sugar;
  Sprite* const water;
  Sprite* const milk;
  Sprite* const egg;
  Sprite* const batter;
  Sprite* const syrupDrops[3];
  Sprite* const front;
};

/// The counter with the bowl, to which one ingredient after another comes from the left.
class Kitchen {
 public:
  explicit Kitchen(DecoLevel& level);

  DecoLevel& level;
  Layer* const layer;
  const Bowl bowl;
  StepChain steps;

  /// Adds something that will stand at `place` once it has come in.
  Sprite* addWaiting(const std::string& file, Vec2 place = counterPlace);
  /// Adds the picture of a tool in the hand.
  Sprite* addParked(const std::string& file, double rotation = 0);

  /// The step of a tool that slides in, with whatever it stands in, is offered, and later slides out.
  Step stepOf(Tool& tool, ToolUse use, std::vector<Sprite*> stand = {}, double comeWait = 0);
  /// Offers a tool that arrives after a wait. Its hint starts then, and again after an early release.
  void offer(Tool& tool, HintPath hint, double wait, ToolUse use);
  /// A use that withdraws the tool as soon as its working point, `tip` from the finger, is over the bowl.
  ToolUse dropping(Tool& tool, Vec2 tip, Callback dropped);
  bool isOverBowl(Vec2 point);

  /// Loops a clip after a wait. Its end silences every effect.
  void playPouring(const char* clip, double wait, double seconds);
  /// The step's tool is home after a wait: then comes the praise, and the tool leaves.
  void finishStep(double wait);

 private:
  Sprite* hitProbe;
  Sprite* dropTarget;
};

/// The small jump with which a dropped thing takes its place.
inline Action hopTo(Vec2 place) { return jumpTo(0.5, place, 10); }

}  // namespace wrenfield::cake
