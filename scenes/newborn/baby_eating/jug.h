#pragma once

#include "scenes/newborn/baby_eating/kitchen.h"

namespace wrenfield::baby_eating {

/// A jug that is carried over a vessel, tips, pours for 1.5 s and flies back.
class Jug {
 public:
  struct Drink {
    const char* jugFile;
    const char* pourFrames;
    const char* clip;
    /// How far the jug tips, in degrees.
    double tip;
  };
  static constexpr Drink water{"jug_thumb_babyEatingVosk.png", "jug_ani_%d_babyEatingVosk.png",
                               "waterdrop copy.mp3", -65};
  static constexpr Drink milk{"milk_thumb_babyEatingVosk.png", "milk_ani_%d_babyEatingVosk.png", "Milk.mp3",
                              -70};

  struct Places {
    Vec2 home;
    HintPath hint;
    /// Just where the pour picture shows the jug, or it would jump.
    Vec2 tipping;
    Vec2 pourPicture;
    Vec2 burst;
    int z;
    int pourPictureZ = 0;
  };

  Jug(ToolBackLevel& level, const Drink& drink, const Places& places);

  /// `flowing` is called as the drink starts to flow.
  Step pouring(const Node* target, Callback flowing);

 private:
  void pour(const Callback& flowing);

  ToolBackLevel& level;
  Drink drink;
  Places places;
  Sprite* pourPicture;
  Tool jug;
  HeldClip splashing;
};

}  // namespace wrenfield::baby_eating
