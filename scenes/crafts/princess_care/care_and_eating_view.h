#pragma once

#include "scenes/crafts/princess_care/apple.h"
#include "scenes/crafts/princess_care/fever.h"
#include "scenes/crafts/princess_care/juice.h"
#include "scenes/crafts/princess_care/medicine.h"
#include "scenes/crafts/princess_care/milkshake.h"
#include "scenes/crafts/princess_care/salad.h"
#include "scenes/crafts/princess_care/soup.h"
#include "scenes/crafts/princess_care/water.h"

namespace wrenfield::princess_care {

/// Level 3: the princess is nursed at her table, and then has five meals.
class CareandEating_View : public ToolInLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<CareandEating_View>(); }

  CareandEating_View();

 private:
  // In drawing order.
  DiningRoom room{*this};
  Medicine medicine{room};
  Water water{room};
  Fever fever{room};
  Juice juice{room};
  Soup soup{room};
  Apple apple{room};
  Milkshake milkshake{room};
  Salad salad{room};
};

}  // namespace wrenfield::princess_care
