#pragma once

#include <array>

#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {

/// Rose water, sandalwood powder and clay, which are poured into the bowl in any order. They start at
/// scale 0.
class Ingredients {
 public:
  struct Kind;

  Ingredients(OnTouchesLevel& level, const Node& bowl);

  Parts jars() const;
  /// What has been poured, as it lies in the bowl.
  Parts layers() const;
  /// Offers them in a second. `allPoured` is called as the last pour begins.
  void offerSoon(Callback allPoured);

 private:
  struct Ingredient {
    Ingredient(Level& level, const Kind& kind);

    const Kind& kind;
    Sprite* layer;
    Tool jar;
    bool poured = false;
  };

  void offer(Ingredient& ingredient);
  void offerThoseLeft();
  void pour(Ingredient& ingredient);

  OnTouchesLevel& level;
  const Node& bowl;
  std::array<Ingredient, 3> ingredients;
  /// Hides the end of the stream, which is part of the jar's picture.
  Sprite* popupBowlFront;
  Callback allPoured;
};

}  // namespace wrenfield::princess_bath
