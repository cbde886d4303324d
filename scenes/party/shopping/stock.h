#pragma once

// What the shop sells, and what the princess wants of it.

#include <span>
#include <string_view>

#include "shell/design.h"

namespace wrenfield::shopping {

struct Good {
  const char* picture;
  Vec2 place;
  /// The number of its price tag's picture, and the height at which that hangs.
  int tag;
  double tagY;
};

inline constexpr Good babyGoods[] = {
    {"toy_1_shopping.png", {147, 661}, 1, 621},        {"toy_2_shopping.png", {239, 661}, 2, 621},
    {"toy_3_shopping.png", {331, 661}, 3, 621},        {"toy_4_shopping.png", {423, 661}, 1, 621},
    {"toy_5_shopping.png", {515, 661}, 4, 621},        {"toy_6_shopping.png", {607, 661}, 3, 621},
    {"baby_loation_shopping.png", {133, 558}, 1, 518}, {"orange_shopping.png", {258, 558}, 5, 518},
    {"milk_bottle_shopping.png", {383, 558}, 6, 518},  {"baby_shampoo_shopping.png", {508, 558}, 4, 518},
    {"milk_shopping.png", {633, 558}, 2, 518},         {"orange_powder_shopping.png", {120, 451}, 1, 411},
    {"cardies_shopping.png", {300, 451}, 1, 411},      {"juice_shopping.png", {475, 451}, 4, 411},
    {"oil_bottle_shopping.png", {624, 451}, 7, 411},
};

inline constexpr Good groceries[] = {
    {"frut_powder_shopping.png", {158, 663}, 5, 624}, {"fruti_shopping.png", {284, 662}, 2, 624},
    {"cream_shopping.png", {400, 667}, 8, 624},       {"juse_2_shopping.png", {517, 665}, 4, 624},
    {"juse_1_shopping.png", {624, 665}, 3, 624},      {"chips_shopping.png", {137, 555}, 1, 512},
    {"jam_1_shopping.png", {273, 551}, 8, 512},       {"maza1_shopping.png", {399, 561}, 5, 512},
    {"choclate_shopping.png", {532, 554}, 7, 512},    {"cgoclate_syrup_shopping.png", {655, 550}, 2, 512},
    {"catchp_shopping.png", {102, 452}, 4, 412},      {"oil_shopping.png", {220, 452}, 9, 412},
    {"soy_shopping.png", {350, 450}, 7, 412},         {"butter_shopping.png", {482, 441}, 6, 412},
    {"flor_shopping.png", {629, 448}, 10, 412},
};

inline constexpr Good greens[] = {
    {"green_apple_shopping.png", {166, 667}, 2, 633}, {"Annar_shopping.png", {305, 670}, 4, 633},
    {"graps_shopping.png", {465, 670}, 6, 633},       {"strawberry_shopping.png", {602, 670}, 10, 633},
    {"carrot_shopping.png", {148, 576}, 4, 533},      {"baingan_shopping.png", {300, 571}, 3, 533},
    {"onion_shopping.png", {474, 576}, 6, 533},       {"flower_shopping.png", {623, 576}, 2, 533},
    {"poteto_shopping.png", {121, 462}, 4, 424},      {"corn_shopping.png", {279, 460}, 2, 424},
    {"tometo_shopping.png", {481, 467}, 6, 424},      {"capsicum_shopping.png", {643, 469}, 7, 424},
};

struct Shelf {
  const char* picture;
  std::span<const Good> goods;
};

inline constexpr Shelf shelfPlan[] = {
    {"shelf_1_shopping.png", babyGoods}, {"shelf_1_shopping.png", groceries}, {"shelf_2_shopping.png", greens}};

/// Something that the princess asks for.
struct Item {
  /// The picture of the good to tap.
  std::string_view good;
  /// The one piece that lies on the good and flies into the bag.
  const char* copy;
  Vec2 copyPlace;
  int price;
  /// Whether the copy is all there is of the good, so that buying it leaves a gap.
  bool lastInStock = false;
};

/// In the order of the request pictures.
inline constexpr Item items[] = {
    {"milk_bottle_shopping.png", "milk_bottle_purchase_shopping.png", {391, 558}, 30},
    {"toy_2_shopping.png", "toy_2_shopping.png", {239, 661}, 25, true},
    {"toy_6_shopping.png", "1_shopping.png", {646, 661}, 15},
    {"oil_bottle_shopping.png", "baby_oil_shopping.png", {615, 451}, 40},
    {"flor_shopping.png", "flor_purchase_shopping.png", {649, 445}, 55},
    {"cream_shopping.png", "cream_purchase_shopping.png", {418, 665}, 50},
    {"choclate_shopping.png", "choclate_purchase_shopping.png", {506, 545}, 40},
    {"onion_shopping.png", "flower_purchase_shopping.png", {493, 564}, 30},
    {"strawberry_shopping.png", "strawberry_purchase_shopping.png", {636, 662}, 55},
    {"corn_shopping.png", "corn_purchase_shopping.png", {279, 449}, 25},
};

}  // namespace wrenfield::shopping
