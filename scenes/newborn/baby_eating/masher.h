#pragma once

#include "scenes/common/work_clip.h"
#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// The masher, which needs 245 strokes over the food.
class Masher {
 public:
  struct Task {
    HintPath hint;
    /// Its opacity counts the strokes.
    Sprite* food;
    /// The masher works behind the vessel's front, and is carried before it.
    const Node* vesselFront;
    /// Called with 1, 2 and 3 as the mash gets finer.
    std::function<void(int fineness)> refined;
    Vec2 burst;
    double praiseWait;
    Callback mashed = {};
  };

  explicit Masher(ToolBackLevel& level);

  Step mashing(Task newTask);

 private:
  void bring();
  void stroke();
  void lift() { masher.button->setZ(task.vesselFront->z() + 1); }
  void rest();
  void finish();

  ToolBackLevel& level;
  Tool masher;
  Task task{};
  WorkClip squelch{level, "mix.mp3", 1.46};
};

}  // namespace wrenfield::baby_eating
