#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// The baby in her high chair, and the tissue that wipes her mouth after each meal.
class HighChair {
 public:
  explicit HighChair(ToolBackLevel& level);

  const Node* mouthTarget() const { return mouth; }
  /// She eats for so long, and gets her mouth dirty with that colour.
  void eatFor(double seconds, Colour food);
  void offerTissue(double hintWait, Callback wiped);

 private:
  ToolBackLevel& level;
  Skeleton* baby;
  Sprite* dirt;
  Sprite* chairFront;
  Sprite* mouth;
  Tool tissue;
  ProgressBar bar;
};

}  // namespace wrenfield::baby_eating
