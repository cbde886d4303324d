#pragma once

#include "scenes/newborn/baby_eating/apple.h"
#include "scenes/newborn/baby_eating/avocado.h"
#include "scenes/newborn/baby_eating/banana.h"
#include "scenes/newborn/baby_eating/feeding_bottle.h"
#include "scenes/newborn/baby_eating/food_buttons.h"
#include "scenes/newborn/baby_eating/mixing_bowl.h"
#include "scenes/newborn/baby_eating/pan.h"
#include "scenes/newborn/baby_eating/powder_box.h"
#include "scenes/newborn/baby_eating/puree_bowl.h"

namespace wrenfield::baby_eating {

/// Level 12: three meals are made for the baby and fed to her, with a wipe of her mouth after each.
class Baby_Eating_View : public ToolBackLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Baby_Eating_View>(); }

  Baby_Eating_View();

 private:
  void addAppleMeal();
  void addMilkMeal();
  void addAvocadoMeal();

  // In drawing order.
  HighChair chair{*this};
  FoodButtons buttons{*this};
  Kitchen kitchen{*this};
  Apple apple{*this};
  Stove stove{kitchen};
  Pan pan{kitchen, stove};
  PureeBowl pureeBowl{kitchen, chair};
  MilkBottle milkBottle{kitchen};
  PowderBox powderBox{*this, milkBottle};
  FeedingBottle feedingBottle{*this, chair};
  Avocado avocado{*this};
  Banana banana{kitchen};
  MixingBowl mixingBowl{kitchen};
};

}  // namespace wrenfield::baby_eating
