#pragma once

#include <vector>

#include "shell/design.h"

namespace wrenfield {

/// One task of a level.
struct Step {
  /// Brings the step's tools in and offers them.
  Callback come;
  /// Takes them away.
  Callback back = {};
  /// From `back` to the next step's `come`, in seconds.
  double pause = 1;
  /// Leaves out the chain's clip.
  bool comesQuietly = false;
  bool leavesQuietly = false;
};

/// A clip, and how long after a step's `come` or `back` it plays.
struct StepClip {
  const char* file;
  double wait;
};

/// Leads through a level's steps in the order added.
class StepChain {
 public:
  /// `ended` is called in place of a step after the last.
  StepChain(Node& level, StepClip coming, StepClip leaving, Callback ended);

  void add(Step step) { steps.push_back(std::move(step)); }
  void start(double wait) { coming.once(wait); }
  /// The current step is done: after a wait it leaves, and after its pause the next one comes.
  void finish(double wait) { leaving.once(wait); }
  /// The current step is done and nothing of it leaves: after a wait the next one comes.
  void moveOn(double wait);

 private:
  void ToolCome();
  void ToolBack();

  Node& level;
  StepClip comingClip;
  StepClip leavingClip;
  Callback ended;
  std::vector<Step> steps;
  std::size_t taskStep = 0;
  Timer coming{level, [this] { ToolCome(); }};
  Timer leaving{level, [this] { ToolBack(); }};
};

}  // namespace wrenfield
