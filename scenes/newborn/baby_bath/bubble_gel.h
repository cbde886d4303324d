#pragma once

#include "scenes/newborn/baby_bath/tub.h"
#include "scenes/newborn/probe_tool.h"

namespace wrenfield::baby_bath {

/// The gel that is squirted on three places in the water, each of which foams up.
class BubbleGel {
 public:
  BubbleGel(ToolBackLevel& level, Tray& tray);

  Step squirting();

 private:
  struct Target {
    Sprite* foam;
    TargetRing ring;
    Vec2 bottlePlace;
    Vec2 dropStart;
    Vec2 dropEnd;
  };

  static std::vector<Target> addTargets(Node& level);
  std::vector<ProbeTool::Target> probeTargets();
  void bring();
  void squirt(const Target& target);

  ToolBackLevel& level;
  Tray& tray;
  std::vector<Target> targets;
  Sprite* drop;
  Tool bottle;
  Sprite* probe;
  ProbeTool gel;
};

}  // namespace wrenfield::baby_bath
