#pragma once

#include "scenes/party/cake/kitchen.h"

namespace wrenfield::cake {

/// The bag of flour, and the spoon that carries three spoonfuls from it.
class Flour {
 public:
  explicit Flour(Kitchen& kitchen);

  /// The bowl comes in with it.
  Step spooning();

 private:
  void scoop();
  void carry(Vec2 finger);
  void putBack();
  void tipIntoBowl();
  void flour_animation(int spoonfulsTaken);

  Kitchen& kitchen;
  Sprite* bagBack;
  Tool spoon;
  Sprite* spoonful;
  Sprite* heap;
  Sprite* bagFront;
  int spoonfulsInBowl = 0;
};

}  // namespace wrenfield::cake
