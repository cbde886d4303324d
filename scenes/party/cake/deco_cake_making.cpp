/*
 * Strings the views of the level together: room, kitchen, oven, toppings, and the room again.
 * Callbacks from the parts start the next view, and a white flash covers the change.
 */
#include "scenes/party/cake/deco_cake_making.h"

namespace wrenfield::cake {

Deco_CakeMaking::Deco_CakeMaking() {
  // The flour comes first because it brings the bowl in, and the tray last because its pour leads
  // on to the oven.
  kitchen.steps.add(flour.spooning());
  kitchen.steps.add(sugar.pouring());
  kitchen.steps.add(water.pouring());
  kitchen.steps.add(milk.pouring());
  kitchen.steps.add(egg.cracking());
  kitchen.steps.add(beater.mixing());
  kitchen.steps.add(syrup.dripping());
  kitchen.steps.add(baking.fillingTray([this] { goToOven(); }));
  room.open([this] { goToKitchen(); });
}

void Deco_CakeMaking::flashLight(double wait, Callback changeView) {
  white->after(wait, sequence(fadeIn(0.7), std::move(changeView), fadeOut(0.3)));
}

void Deco_CakeMaking::goToKitchen() {
  flashLight(4, [this] {
    room.leave();
    kitchen.layer->show();
  });
  // The flash takes 4 + 0.7 + 0.3 = 5 s, so the first step starts once the kitchen is in full
  // view.
  kitchen.steps.start(5);
}

void Deco_CakeMaking::goToOven() {
  flashLight(3.7, [this] { baking.putInOven(); });
  baking.askToSwitchOn([this] { after(0.1, [this] { bake(); }); });
}

void Deco_CakeMaking::bake() {
  clock.clock_apply_action();
  baking.rise();
  // The clock is hidden at 6.3 s, before this flash begins.
  flashLight(7, [this] {
    baking.clearAway();
    toppings.open([this] { goToParty(); });
  });
}

void Deco_CakeMaking::goToParty() {
  flashLight(0.5, [this] {
    kitchen.layer->hide();
    toppings.leave();
    room.showWithCake();
  });
  viewComplete(2);
}

}  // namespace wrenfield::cake
