#pragma once

#include <array>

#include "scenes/newborn/baby_care/bedside.h"
#include "scenes/newborn/probe_tool.h"

namespace wrenfield::baby_care {

/// The two bites that the flies leave, and the cream that soothes them.
class Rashes {
 public:
  explicit Rashes(Bedside& bed);

  /// They come up slowly, three seconds from now.
  void breakOut();
  Step creaming();

 private:
  struct Rash {
    Rash(Node& level, Vec2 place, Vec2 tubePlace);

    Sprite* bite;
    Sprite* dab;
    Vec2 tubePlace;
    TargetRing ring;
  };

  void bringCream();
  void soothe(const Rash& rash);

  Bedside& bed;
  ToolBackLevel& level;
  std::array<Rash, 2> rashes;
  Tool cream;
  Sprite* blob;
  Sprite* hitProbe;
  ProbeTool tube;
};

}  // namespace wrenfield::baby_care
