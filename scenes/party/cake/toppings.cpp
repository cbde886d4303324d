/*
 * Builds the cake with its toppings in one hidden layer and hands the toppings to the ornament
 * buttons. Nothing is seen until open() shows the layer, and from then on the buttons run the
 * decorating and report its end through the callback. The cake itself is plain scenery and is not
 * kept in a member.
 */
#include "scenes/party/cake/toppings.h"

namespace wrenfield::cake {
namespace {

constexpr Vec2 cakePlace{371, 469};
constexpr Vec2 cakeTop{372, 604};
constexpr OrnamentButtons::Row buttonRow{.pictures = "cake_deco_thumb_%d_cake.png",
                                         .first = {125, 82},
                                         .pitch = 170,
                                         .scale = 1,
                                         .arrowSpot = {525, 33}};

}  // namespace

// The layer is declared before the buttons in the class, so it already exists when they are given
// it.
Toppings::Toppings(DecoLevel& level)
    : layer(level.add(std::make_unique<Layer>(), {}, {.hidden = true})), buttons(level, *layer, buttonRow) {
  layer->add<Sprite>("Plate_cake.png", {384, 300});
  layer->add<Sprite>("cake_back_cake.png", cakePlace);
  // Added between the two parts of the cake, so that the upper part is drawn over this cream.
  auto* lowerCream = layer->add<Sprite>("back_cream_cake.png", cakePlace);
  layer->add<Sprite>("cake_up_cake.png", cakePlace);
  auto* upperCream = layer->add<Sprite>("up_cream_cake.png", cakePlace);
  auto* flowers = layer->add<Sprite>("cake_back_1_cake.png", {374, 452});
  auto* strawberries = layer->add<Sprite>("cake_up_1_cake.png", cakeTop);
  auto* crown = layer->add<Sprite>("cake_up_3_cake.png", {378, 695});
  auto* candles = layer->add<Sprite>("cake_up_2_cake.png", cakeTop);

  // Each call makes one topping, though it may bring two pictures: six sprites make four toppings,
  // and candles and crown come together.
  buttons.add({{candles, 1}, {crown}});
  buttons.add({{strawberries, 2}});
  buttons.add({{upperCream}, {lowerCream, 3}});
  buttons.add({{flowers, 4}});
}

void Toppings::open(Callback topped) {
  layer->show();
  buttons.offer(0.5, std::move(topped));
}

}  // namespace wrenfield::cake
