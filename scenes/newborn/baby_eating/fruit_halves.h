#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// The two halves of a fruit, which are put into a vessel in any order.
class FruitHalves {
 public:
  struct Fruit {
    const char* files;
    double scale;
    Vec2 homes[2];
    Vec2 inVessel[2];
    HintPath hint;
  };

  FruitHalves(ToolBackLevel& level, const Fruit& fruit);

  /// `onTop` is what else lies in the vessel, and stays above the halves.
  Step adding(const Node* target, const Node* vesselFront, Node* onTop);
  void hide() { hideAll({halves[0].button, halves[1].button}); }

 private:
  void offer(int index);
  void put(int index);

  ToolBackLevel& level;
  Fruit fruit;
  Tool halves[2];
  const Node* target = nullptr;
  const Node* vesselFront = nullptr;
  Node* onTop = nullptr;
  int placed = 0;
};

}  // namespace wrenfield::baby_eating
