/*
 * One drop at her mouth starts the whole drink, and the glass then goes back to where it was
 * picked up, leaves, and opens the next task.
 */
#include "scenes/crafts/princess_care/milkshake.h"

namespace wrenfield::princess_care {

Milkshake::Milkshake(DiningRoom& room)
    : room(room),
      level(room.level),
      milkshake(level, level.addWaiting("MilkShake-use_2.png", {532.8, 260.5}, {.globalZ = 1})),
      milkshakeTop(milkshake.button->add<Sprite>("MilkShake-use_1.png", {54.5, 93.3})) {
  milkshake.manner.restSeconds = 0.6;
}

void Milkshake::bring() {
  level.toolIN({&milkshake}, shortly);
  level.offerDrop(milkshake, room.aimAt(mealMouth, 0.5), [this] { drink(); });
}

void Milkshake::drink() {
  const auto takeAway = [this] { level.toolOUT({&milkshake}, shortly, [this] { room.buttons.openNext({}); }); };
  sound().play("drink_syrup.mp3");
  // The frames change on the child sprite, so the glass below keeps its own picture.
  milkshakeTop->after(0.5, animate({"MilkShake-use_1.png", "MilkShake-use_33.png", "MilkShake-use_44.png",
                                    "MilkShake-stro.png"},
                                   0.5));
  milkshake.button->setPosition({397.2, 541.7});
  // The glass stays at her mouth for 2.2 s and is back at 2.7 s. `takeAway` comes last so that it
  // leaves from its usual place.
  milkshake.button->after(2.2, sequence(moveTo(0.5, milkshake.pickupPoint), takeAway));
}

}  // namespace wrenfield::princess_care
