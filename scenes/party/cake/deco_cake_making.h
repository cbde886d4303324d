#pragma once

#include "scenes/party/cake/baking.h"
#include "scenes/party/cake/beater.h"
#include "scenes/party/cake/egg.h"
#include "scenes/party/cake/flour.h"
#include "scenes/party/cake/liquid.h"
#include "scenes/party/cake/oven_clock.h"
#include "scenes/party/cake/party_room.h"
#include "scenes/party/cake/sugar.h"
#include "scenes/party/cake/syrup.h"
#include "scenes/party/cake/toppings.h"

namespace wrenfield::cake {

/// Level 10: the party room is decorated, and a cake is mixed, baked, topped and put on its table.
class Deco_CakeMaking : public DecoLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Deco_CakeMaking>(); }

  Deco_CakeMaking();

 private:
  /// After a wait the screen turns white, and 0.7 s later the view is changed behind it.
  void flashLight(double wait, Callback changeView);
  void goToKitchen();
  void goToOven();
  void bake();
  void goToParty();

  // In drawing order.
  PartyRoom room{*this};
  Kitchen kitchen{*this};
  Flour flour{kitchen};
  Sugar sugar{kitchen};
  Liquid water{kitchen, waterJug, kitchen.bowl.water};
  Liquid milk{kitchen, milkBottle, kitchen.bowl.milk};
  Egg egg{kitchen};
  Beater beater{kitchen};
  Syrup syrup{kitchen};
  Baking baking{kitchen};
  Toppings toppings{*this};
  OvenClock clock{*this};
  Sprite* white = add<Sprite>("white_back_cake.png", screenCentre, {.globalZ = 15, .opacity = 0});
};

}  // namespace wrenfield::cake
