#pragma once

#include "scenes/princess/princess_bath/accessories.h"
#include "scenes/princess/princess_bath/cream_brush.h"
#include "scenes/princess/princess_bath/face_pack.h"
#include "scenes/princess/princess_bath/head_towel.h"
#include "scenes/princess/princess_bath/lather.h"
#include "scenes/princess/princess_bath/lotus_bowl.h"
#include "scenes/princess/princess_bath/petals.h"
#include "scenes/princess/princess_bath/rinsing.h"
#include "scenes/princess/princess_bath/shampoo.h"

namespace wrenfield::princess_bath {

/// Level 4: the princess's bath is made ready, and she is washed, given a face pack and dried.
class PrincessBath : public OnTouchesLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<PrincessBath>(); }

  PrincessBath();

 private:
  // In drawing order.
  Bathroom room{*this};
  Accessories accessories{room};
  Petals petals{room};
  LotusBowl lotusBowl{room};
  Shampoo shampoo{room};
  Lather lather{room};
  Rinsing rinsing{room};
  FacePack facePack{room};
  CreamBrush brush{room};
  HeadTowel headTowel{room};
};

}  // namespace wrenfield::princess_bath
