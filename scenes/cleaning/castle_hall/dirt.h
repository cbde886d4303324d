#pragma once

#include <span>

#include "scenes/cleaning/castle_hall/hall.h"
#include "scenes/common/work_clip.h"

namespace wrenfield::castle_hall {

/// The spots of one kind of dirt. Each takes 240 strokes, and work outlasts a release.
class Dirt {
 public:
  struct Kind {
    /// With "%d" for the spot's number.
    const char* pictures;
    std::span<const Vec2> places;
    int z;
    const char* rubClip;
    /// The clip starts again no sooner than this.
    double clipSeconds;
  };

  Dirt(Hall& hall, const Kind& kind);

  /// How a tool cleans the spots under `head`; the last spot finishes the step.
  /// The foam, if any, shows from the first stroke until the tool leaves the hand.
  ToolUse cleaningWith(Tool& tool, const Node& head, Node* foam = nullptr);

 private:
  struct Spot {
    Sprite* sprite;
    TargetRing ring;

    bool isClean() const { return sprite->opacity() == 0; }
  };

  void begin();
  void rub(Spot& spot, const Node& head);
  void makeNoise();
  void stop();
  void finish(Tool& tool);

  Hall& hall;
  ToolBackLevel& level;
  Kind kind;
  std::vector<Spot> spots;
  Node* foam = nullptr;
  WorkClip noise;
};

}  // namespace wrenfield::castle_hall
