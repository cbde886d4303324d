#pragma once

#include <array>

#include "scenes/crafts/sewing/workroom.h"

namespace wrenfield::sewing {

/// Two decorations are pinned on the dress, and then the princess shows it off.
class Decorating {
 public:
  explicit Decorating(Workroom& room);

  void bring();

 private:
  struct Trimming {
    Trimming(Workroom& room, const Decoration& decoration);

    Tool tool;
    Sprite* target;
    bool isPinned = false;
  };

  /// Nothing can be picked until the wait is over.
  void offerAfter(double seconds);
  void offer(Trimming& trimming);
  void pin(Trimming& trimming);
  void finale();

  Workroom& room;
  ToolInLevel& level;
  std::array<Trimming, 2> trimmings;
  Layer* finaleLayer;
  Sprite* finalDress;
};

}  // namespace wrenfield::sewing
