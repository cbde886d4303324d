#pragma once

#include <array>

#include "scenes/party/deco_level.h"
#include "scenes/party/shopping/stock.h"

namespace wrenfield::shopping {

/// The three shelves, of which one is shown, and the arrows that browse them. Items go by their index in
/// `items`.
class Shelves {
 public:
  explicit Shelves(DecoLevel& level);

  /// Changes the shelf if the point is on an arrow that is shown, and says whether it was.
  bool browse(Vec2 point);
  void hideArrows();

  /// Whether the item is at that point, on the shelf that is shown.
  bool hasAt(int item, Vec2 point) const;
  /// Gives the item's flying copy. It remains part of its shelf, and is seen only while that is.
  Node& take(int item);

 private:
  struct Offer {
    Sprite* good;
    Sprite* copy;
  };

  void build(const Shelf& shelf);
  void Shelf_Change(std::size_t index);

  DecoLevel& level;
  std::vector<Layer*> layers;
  std::array<Offer, std::size(items)> offers{};
  std::size_t shown = 0;
  Sprite* nextArrow;
  Sprite* previousArrow;
};

}  // namespace wrenfield::shopping
