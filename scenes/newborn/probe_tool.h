#pragma once

#include <functional>
#include <optional>

#include "scenes/common/tool_back_level.h"
#include "scenes/common/tool_hint.h"

namespace wrenfield {

/// A tool that works on several targets through a hidden probe, which keeps a fixed offset from the finger.
/// A move whose probe meets targets not yet done does each of them, in order, and takes the tool from the
/// hand; it is offered again after a wait, and the last target ends the work.
class ProbeTool {
 public:
  struct Target {
    const Node* spot;
    /// Shown on the spot at each pick, until the target is done.
    TargetRing* ring = nullptr;
  };

  struct Use {
    Vec2 probeFromFinger;
    /// After a move that did some targets, but not the last.
    double offerAgainAfter;
    /// Shown a second after the offer, giving way at each move, and again after an early release while no
    /// target is done.
    std::optional<HintPath> hint = {};
    Callback picked = {};
    /// Does one target, with the tool already taken from the hand.
    std::function<void(std::size_t target)> hit;
    /// After the targets of one move are done.
    Callback afterHits = {};
    Callback released = {};
    /// When the last target is done.
    Callback finished;
  };

  ProbeTool(ToolBackLevel& level, Tool& tool, Sprite* probe, std::vector<Target> targets);

  void offer(Use newUse);

 private:
  void pick();
  void aim(Vec2 finger);
  /// Whether the probe met any target not yet done.
  bool hitTargets();
  void release();

  ToolBackLevel& level;
  Tool& tool;
  Sprite* probe;
  std::vector<Target> targets;
  std::vector<bool> done;
  Use use;
};

}  // namespace wrenfield
