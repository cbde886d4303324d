#pragma once

#include "scenes/princess/princess_bath/ingredients.h"

namespace wrenfield::princess_bath {

/// The close-up in which the face pack is made: a tap on its bowl opens it, and the stirring closes it.
class FacePack {
 public:
  explicit FacePack(Bathroom& room);

  Step filling();
  Step stirring();

 private:
  void bringBowl();
  void open();
  void bringSpoon();
  void stir(Vec2 finger);
  void letGoOfSpoon();
  void finishStirring();
  void close();

  Bathroom& room;
  OnTouchesLevel& level;
  // In drawing order: the spoon dips behind what is in the bowl.
  Sprite* popupBackdrop;
  Sprite* popupPanel;
  Sprite* mainBowlBack;
  Tool spoon;
  Ingredients ingredients;
  Sprite* spoonStir;
  Sprite* mainBowlFront;
  /// Whether the mixture has begun to swirl since the spoon was picked.
  bool swirling = false;
};

}  // namespace wrenfield::princess_bath
