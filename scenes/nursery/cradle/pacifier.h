#pragma once

#include "scenes/nursery/choice_panel.h"

namespace wrenfield::cradle {

/// Flies from its thumbnail into the baby's mouth.
class Pacifier {
 public:
  explicit Pacifier(NurseryLevel& level) : level(level) {}

  void give(Choice choice);
  void putAway();

 private:
  NurseryLevel& level;
  Sprite* worn = level.add<Sprite>("pacifier_use_1.png", farAway);
  Sprite* flying = level.add<Sprite>("pacifier_use_1.png", farAway);
};

}  // namespace wrenfield::cradle
