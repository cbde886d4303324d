#pragma once

#include "scenes/newborn/baby_care/bedside.h"

namespace wrenfield::baby_care {

/// Powder that is dusted over the baby's belly and then spread with a puff.
class Powder {
 public:
  explicit Powder(Bedside& bed);

  Step dusting();
  /// `spread` is called at the last stroke.
  Step puffing(Callback spread);
  /// Has its box also while there is no powder to see.
  const Node* bellyTarget() const { return heaps; }

 private:
  void bringShaker();
  void shake();
  void bringPuff(const Callback& spread);
  Stroke pat();

  Bedside& bed;
  ToolBackLevel& level;
  Sprite* heaps;
  Sprite* film;
  Tool shaker;
  Emitter* dust;
  Tool puff;
  HeldClip shaking;
};

}  // namespace wrenfield::baby_care
