/*
 * Builds one layer for each shelf and shows one at a time. While building, it links each wanted
 * item to its good and its copy, so that hasAt() and take() need only the item's index. The arrows
 * are added after the layers and so lie over them, and their visibility also keeps browsing within
 * range.
 */
#include "scenes/party/shopping/shelves.h"

#include "scenes/common/design_space.h"

namespace wrenfield::shopping {
namespace {

// A good on another shelf must not be found, which relies on isShown() counting a hidden layer
// above the node.
bool isSeenAt(const Node& node, Vec2 point) { return node.isShown() && node.contains(point); }

}  // namespace

Shelves::Shelves(DecoLevel& level) : level(level) {
  level.add<Sprite>("background_shopping.png", screenCentre);
  for (const Shelf& shelf : shelfPlan) build(shelf);
  nextArrow = level.add<Sprite>("next.png", {700, 50}, {.scale = 0.8});
  previousArrow = level.add<Sprite>("next.png", {600, 50}, {.scale = 0.8, .flipped = true});
  Shelf_Change(0);
}

void Shelves::build(const Shelf& shelf) {
  Layer* layer = layers.emplace_back(level.add(std::make_unique<Layer>()));
  layer->add<Sprite>(shelf.picture, screenCentre);
  for (const Good& good : shelf.goods) {
    auto* sprite = layer->add<Sprite>(good.picture, good.place);
    layer->add<Sprite>(numbered("tag_%d_shopping.png", good.tag), {good.place.x, good.tagY}, {.globalZ = 1});

    // Goods and items are matched by picture name, so an item whose name fits no good would keep
    // null pointers in its offer.
    const Item* item = std::ranges::find(items, good.picture, &Item::good);
    // Most goods are only there to look at and get no offer.
    if (item == std::end(items)) continue;
    offers[item - items] = {sprite, layer->add<Sprite>(item->copy, item->copyPlace)};
  }
}

void Shelves::Shelf_Change(std::size_t index) {
  shown = index;
  for (Layer* layer : layers) layer->setVisible(layer == layers[shown]);
  // browse() takes only arrows that are shown, so hiding them at the ends keeps shown from
  // dropping below 0 or passing the last shelf.
  previousArrow->setVisible(shown > 0);
  nextArrow->setVisible(shown + 1 < layers.size());
}

bool Shelves::browse(Vec2 point) {
  const bool forwards = isSeenAt(*nextArrow, point);
  if (!forwards && !isSeenAt(*previousArrow, point)) return false;
  Shelf_Change(forwards ? shown + 1 : shown - 1);
  level.lockFor(0.2);
  return true;
}

// Shelf_Change() would bring the arrows back, but browse() cannot reach it once both are hidden.
void Shelves::hideArrows() {
  nextArrow->hide();
  previousArrow->hide();
}

bool Shelves::hasAt(int item, Vec2 point) const { return isSeenAt(*offers[item].good, point); }

Node& Shelves::take(int item) {
  // Where the copy is the only piece, the good beneath it goes too, or it would still be seen
  // after the copy flies off.
  if (items[item].lastInStock) offers[item].good->hide();
  return *offers[item].copy;
}

}  // namespace wrenfield::shopping
