#pragma once

#include "scenes/crafts/princess_care/platter.h"

namespace wrenfield::princess_care {

/// The last meal: a cucumber and a tomato are cut in five strokes each, and the slices are fed to her.
/// The tenth ends the level.
class Salad {
 public:
  /// How a vegetable is cut.
  struct Recipe;

  explicit Salad(DiningRoom& room);

  void bring();

 private:
  struct Vegetable {
    Vegetable(DiningRoom& room, Platter& platter, const Recipe& recipe);

    const Recipe& recipe;
    Sprite* whole;
    std::vector<Sprite*> flyingSlices;
    Bites plateSlices;
  };

  void bringKnife(Vec2 place);
  void awaitStroke(Vegetable& vegetable, std::size_t index);
  void cut(Vegetable& vegetable, std::size_t index);
  void clearBoard(Vegetable& vegetable);
  void bringTomato();
  void takeBoardAway();
  void offerPlate();
  void offerSlices();
  void endLevel();

  DiningRoom& room;
  ToolInLevel& level;
  Platter platter;
  Sprite* choppingBoard;
  Vegetable cucumber;
  Vegetable tomato;
  Sprite* targetRing;
  Sprite* knife;
};

}  // namespace wrenfield::princess_care
