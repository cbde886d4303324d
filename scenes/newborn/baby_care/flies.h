#pragma once

#include "scenes/newborn/baby_care/bedside.h"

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
    bool caught = false;
  };

  static std::vector<Fly> addFlies(ToolBackLevel& level);
  void swarm();
  void bringSpray();
  void aim(Vec2 finger);
  void catchFly(Fly& fly);
  void squirt();

  Bedside& bed;
  ToolBackLevel& level;
  std::vector<Fly> flies;
  Tool spray;
  Sprite* cloud;
  Sprite* hitProbe;
  HeldClip buzz;
  HeldClip hiss;
};

}  // namespace wrenfield::baby_care
