/*
 * Shows the meal buttons and wakes one at a time. choosing() picks the button by its meal, and a
 * tap on it puts it back to idle, opens the kitchen and moves on.
 */
#include "scenes/newborn/baby_eating/food_buttons.h"

namespace wrenfield::baby_eating {
namespace {

// The order is that of Meal, whose value is used as the index: Apple is 0, the top button, with
// picture 1.
constexpr Vec2 places[] = {{81, 681}, {81, 530}, {81, 377}};
constexpr int idleOpacity = 250;

}  // namespace

FoodButtons::FoodButtons(ToolBackLevel& level) : level(level) {
  for (int number = 1; const Vec2 place : places) {
    buttons.push_back(
        level.add<Sprite>(numbered("btn_eatingViewVosk_%d.png", number++), place, {.opacity = idleOpacity}));
  }
}

Step FoodButtons::choosing(Meal meal, Kitchen& kitchen) {
  const auto come = [this, meal, &kitchen] {
    // Only the first meal points an arrow at its button; the later ones rely on the pulse.
    if (meal == Meal::Apple) level.arrow.ArrowCome({123, 654}, 1);
    level.after(1, [this, meal, &kitchen] { activate(buttons[static_cast<int>(meal)], kitchen); });
  };
  return {.come = come, .comesQuietly = true};
}

void FoodButtons::activate(Sprite* button, Kitchen& kitchen) {
  button->setOpacity(255);
  button->run(pulse(0.9));
  level.awaitTap(button, [this, button, &kitchen] {
    level.arrow.ArrowHide();
    sound().play("button_touch.mp3");
    button->stopActions();
    button->setOpacity(idleOpacity);
    kitchen.open();
    level.steps.moveOn(1.2);
  });
}

void FoodButtons::leave() {
  for (Sprite* button : buttons) button->run(moveBy(0.5, {-500, 0}));
}

}  // namespace wrenfield::baby_eating
