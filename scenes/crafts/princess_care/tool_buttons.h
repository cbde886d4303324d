#pragma once

#include "scenes/crafts/tool_in_level.h"

namespace wrenfield::princess_care {

/// The nine buttons at the left edge, which open one after the other: first a column of four for the
/// nursing, then in its place a column of five for the meals.
class ToolButtons {
 public:
  /// From now until the next button pulses, and until it takes a tap.
  struct Waits {
    double pulse = 0;
    double open = 0;
  };

  explicit ToolButtons(ToolInLevel& level);

  /// Takes what a tap on each button starts, and brings the nursing column.
  void start(std::vector<Callback> tasksInOrder);
  void openNext(Waits waits);
  void changeToMeals();
  void takeMealsAway();

 private:
  void bring(int first, int end, double wait);
  void takeAway(int first, int end, double seconds);
  void press();

  ToolInLevel& level;
  std::vector<Sprite*> toolButtons;
  std::vector<Callback> tasks;
  int usedCount = 0;
};

}  // namespace wrenfield::princess_care
