#pragma once

#include "scenes/newborn/baby_care/bedside.h"
#include "scenes/newborn/cap.h"

namespace wrenfield::baby_care {

inline constexpr HintPath jarToBowl{{233, 509}, {574, 473}};

constexpr Cap::Places capPlaces(Vec2 onTop) {
  return {.onTop = onTop, .onTable = {332, 401}, .arrow = {201, 688}, .hint = {{367, 395}, {235, 585}}};
}

/// The close-up in which the medicine is mixed: a bowl on a table.
struct MedicineTable {
  explicit MedicineTable(Bedside& bed);

  ToolBackLevel& level;
  Layer* const popUp;
  Sprite* const bowlBack;
  Sprite* const honey;
  Sprite* const bowlFront;
};

}  // namespace wrenfield::baby_care
