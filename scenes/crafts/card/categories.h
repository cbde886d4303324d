#pragma once

// What can be chosen for the card and its envelope.

#include <array>

#include "scenes/common/design_space.h"

namespace wrenfield::card {

inline constexpr int optionCount = 5;

/// A part of the card. The "%d" in a file name stands for the option's number, from 1.
struct Category {
  const char* optionFile;
  const char* elementFile;
  /// Where the chosen option flies to.
  Vec2 flightEnd;
  Vec2 elementPlace;
  /// Whether the choice before vanishes at a pick, or turns into the new one where it is.
  bool popsAnew = true;
  /// Of the options, until their panel first opens.
  double firstScale = 0;
  /// Of the options in their row.
  std::array<Vec2, optionCount> places = {};
};

namespace categories {

inline constexpr Category card{.optionFile = "Panel_Card_%d.png",
                               .elementFile = "Card_%d.png",
                               .flightEnd = {389, 575},
                               .elementPlace = {403, 564},
                               .popsAnew = false,
                               .firstScale = 1,
                               .places = {{{164, 80}, {267, 80}, {380, 80}, {478, 80}, {575, 80}}}};

inline constexpr Category title{.optionFile = "panelBabyShower%d.png",
                                .elementFile = "babyShower%d.png",
                                .flightEnd = {451, 701},
                                .elementPlace = {448, 693},
                                .places = {{{131, 80}, {257, 80}, {393, 80}, {533, 80}, {656, 80}}}};

inline constexpr Category day{.optionFile = "Panel_Day%d.png",
                              .elementFile = "useDay%d.png",
                              .flightEnd = {293, 430},
                              .elementPlace = {304, 433},
                              .places = {{{135, 80}, {259, 80}, {389, 79}, {508, 76}, {635, 74}}}};

inline constexpr Category sticker{.optionFile = "Panel_sticker%d.png",
                                  .elementFile = "sticker%d.png",
                                  .flightEnd = {455, 405},
                                  .elementPlace = {459, 407},
                                  .places = {{{131, 82}, {257, 82}, {389, 84}, {522, 83}, {642, 81}}}};

/// Its options are laid out by their widths.
inline constexpr Category text{.optionFile = "text%d.png",
                               .elementFile = "use_Text%d.png",
                               .flightEnd = {387, 523},
                               .elementPlace = {387, 523},
                               .popsAnew = false};

inline constexpr Category ribbon{.optionFile = "Panel_Ribbon_%d.png",
                                 .elementFile = "Ribbon_%d.png",
                                 .flightEnd = {296, 753},
                                 .elementPlace = {293, 759},
                                 .places = {{{128, 82}, {250, 79}, {379, 79}, {508, 83}, {627, 82}}}};

/// Seals the envelope.
inline constexpr Category cardSticker{.optionFile = "cards_sticker%d.png",
                                      .elementFile = "cards_usesticker%d.png",
                                      .flightEnd = {389, 575},
                                      .elementPlace = {401, 645},
                                      .places = {{{131, 86}, {257, 86}, {371, 86}, {489, 86}, {615, 86}}}};

}  // namespace categories
}  // namespace wrenfield::card
