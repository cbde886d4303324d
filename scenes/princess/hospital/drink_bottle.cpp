/*
 * Runs a step in which a bottle slides in and a tap plays its emptying. `emptying` hands the step
 * chain a way in and a way out; the tap awaited on the way in calls `empty`, which ends the step.
 */
#include "scenes/princess/hospital/drink_bottle.h"

namespace wrenfield::hospital {
namespace {

constexpr Vec2 standPlace{639, 494};
constexpr Vec2 drinkPlace{712, 720};
constexpr HintPath onTheBottle{{735, 779}, {735, 789}};

}  // namespace

DrinkBottle::DrinkBottle(Ward& ward)
    : level(ward.level),
      bottleDrink(level.add<Sprite>("bottle_ani_1_princess.png", parked(drinkPlace, rightWing))),
      bottle(level.add<Sprite>("bottle_princess.png", parked(standPlace, rightWing))),
      pressZone(level.add<Sprite>("CloseNormal.png", {711, 749}, {.z = 1, .scale = 2, .hidden = true})) {}

Step DrinkBottle::emptying() {
  const auto come = [this] {
    bottle->run(moveTo(0.5, standPlace));
    bottleDrink->run(moveTo(0.5, drinkPlace));
    level.showHint(onTheBottle, 1);
    level.awaitTap(pressZone, [this] { empty(); });
  };
  // Only `bottle` needs sending out, since `empty` has already hidden the other sprite. It first
  // moves 20 against `rightWing`, then off stage.
  const auto back = [this] {
    bottle->run(sequence(moveTo(0.5, standPlace - rightWing * 20), moveTo(0.5, parked(standPlace, rightWing))));
  };
  return {come, back};
}

void DrinkBottle::empty() {
  sound().play("touch_.mp3");
  level.hand.HandHide();
  bottleDrink->run(sequence(frames("bottle_ani_%d_princess.png", 1, 3, 0.3), hide()));
  level.celebrate(herWaist, 0);
  level.steps.finish(3);
}

}  // namespace wrenfield::hospital
