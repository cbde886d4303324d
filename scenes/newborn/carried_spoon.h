#pragma once

#include "scenes/common/tool_back_level.h"

namespace wrenfield {

/// The z of a spoon among the parts of its vessel.
struct SpoonDepth {
  /// Behind the vessel's front.
  int inVessel;
  /// In front of it.
  int carried;
};

/// A spoon that lies in its vessel, behind the vessel's front, and passes in front of it while it is carried.
class CarriedSpoon {
 public:
  struct Way {
    const Node* target;
    HintPath hint;
    double hintWait;
    /// Something else that picks the spoon, such as the vessel's front.
    const Node* alsoPickedBy = nullptr;
  };

  CarriedSpoon(ToolBackLevel& level, Tool& spoon, SpoonDepth depth);

  /// Offers the spoon as `ToolBackLevel::offer` does; `reached` is called as it touches the target, still in
  /// the hand. Released early, it flies home and lies in the vessel again.
  void offer(const Way& way, Callback reached);
  /// Flies home after a wait, lies in the vessel again, and then calls `landed`.
  void flyHome(double wait, Callback landed = {});

 private:
  ToolBackLevel& level;
  Tool& spoon;
  SpoonDepth depth;
};

}  // namespace wrenfield
