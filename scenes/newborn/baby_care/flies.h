#pragma once

#include "scenes/newborn/baby_care/bedside.h"
#include "scenes/newborn/probe_tool.h"

namespace wrenfield::baby_care {

/// Five flies that buzz about the bed, and the spray that catches them one by one.
class Flies {
 public:
  explicit Flies(Bedside& bed);

  /// `arriving` is called as the flies set out.
  Step spraying(Callback arriving);

 private:
  struct Fly {
    Sprite* sprite;
    Vec2 home;
    HintArrow arrow;
  };

  static std::vector<Fly> addFlies(ToolBackLevel& level);
  std::vector<ProbeTool::Target> probeTargets() const;
  void swarm();
  void bringSpray();
  void catchFly(Fly& fly);
  void squirt();
  void allCaught();

  Bedside& bed;
  ToolBackLevel& level;
  std::vector<Fly> flies;
  Tool spray;
  Sprite* cloud;
  Sprite* hitProbe;
  ProbeTool nozzle;
  HeldClip buzz;
  HeldClip hiss;
};

}  // namespace wrenfield::baby_care
