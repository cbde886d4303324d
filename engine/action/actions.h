#pragma once

// The actions. Durations are in seconds, angles in degrees, clockwise.
//
// Each takes its start value when it starts, again at each repeat, and ends exactly on its end value.
// Moves, jumps and rotateBy add up: each fixes its displacement at its start and adds its share every frame,
// even after the node was placed from outside. For scale, fade and rotateTo the action run last wins.

#include <string>
#include <vector>

#include "engine/action/action.h"
#include "engine/action/ease.h"
#include "engine/geometry.h"

namespace engine {

Action delay(double seconds);
Action show();
Action hide();
Action place(Vec2 position);

Action moveTo(double seconds, Vec2 position, Ease ease = Ease::None);
Action moveBy(double seconds, Vec2 displacement, Ease ease = Ease::None);
Action jumpTo(double seconds, Vec2 position, double height, int jumps = 1, Ease ease = Ease::None);
Action jumpBy(double seconds, Vec2 displacement, double height, int jumps = 1, Ease ease = Ease::None);

Action scaleTo(double seconds, double scale, Ease ease = Ease::None);
Action scaleTo(double seconds, Vec2 scale, Ease ease = Ease::None);

/// Reduces its start modulo 360 and corrects the difference by 360 once: to 720 from 0 is one turn.
Action rotateTo(double seconds, double degrees, Ease ease = Ease::None);
Action rotateBy(double seconds, double degrees, Ease ease = Ease::None);
/// Turns about the x axis.
Action tiltTo(double seconds, double degrees);

Action fadeTo(double seconds, int opacity, Ease ease = Ease::None);
inline Action fadeIn(double seconds) { return fadeTo(seconds, 255); }
inline Action fadeOut(double seconds) { return fadeTo(seconds, 0); }

/// For a Sprite: shows each picture in turn and keeps the last.
Action animate(const std::vector<std::string>& files, double secondsPerPicture);
/// For a Bar.
Action fillTo(double seconds, float percentage);

Action sequence(std::vector<Action> actions);
/// Runs the actions side by side, until the longest ends.
Action together(std::vector<Action> actions);
Action repeat(unsigned times, Action action);
/// A pass that takes no time is repeated once a frame.
Action forever(Action action);

template <class... Actions>
std::vector<Action> listOf(Actions&&... actions) {
  std::vector<Action> list;
  list.reserve(sizeof...(actions));
  (list.emplace_back(std::forward<Actions>(actions)), ...);
  return list;
}

template <class... More>
Action sequence(Action first, More&&... more) {
  return sequence(listOf(std::move(first), std::forward<More>(more)...));
}

template <class... More>
Action together(Action first, More&&... more) {
  return together(listOf(std::move(first), std::forward<More>(more)...));
}

/// Repeats a sequence.
template <class... More>
Action forever(Action first, Action second, More&&... more) {
  return forever(sequence(std::move(first), std::move(second), std::forward<More>(more)...));
}

}  // namespace engine
