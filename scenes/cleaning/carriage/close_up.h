#pragma once

#include "scenes/cleaning/carriage/workshop.h"

namespace wrenfield::carriage_repair {

/// A pop-up that zooms in on a broken part. Once it is open, its space is the level's.
class CloseUp {
 public:
  /// Starts with the dimmed screen, the panel and the frame.
  explicit CloseUp(Workshop& shop);

  Sprite* add(const std::string& file, Vec2 place = screenCentre, const Look& look = {});
  /// Hints at a tap on the broken part, and opens at that tap.
  void openAtTap(const Node* brokenPart, Vec2 hint, Callback opened);
  void close(double wait, Callback closed);

 private:
  Workshop& shop;
  Layer* popUp;
};

/// How a close-up goes, and whatever lies over it.
inline Action shrinkAway() { return scaleTo(0.2, 0); }

/// How a broken piece leaves the screen.
inline Action fallAway() { return moveBy(0.5, {0, -1000}); }

}  // namespace wrenfield::carriage_repair
