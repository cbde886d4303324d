/*
 * Lines up the whole level as one list of 26 steps: the apple meal, then the milk, then the
 * avocado. The parts are shared between meals, so callbacks passed here tie one part to another.
 * The order of the add calls is the order of play, and the first step starts once the list is
 * complete.
 */
#include "scenes/newborn/baby_eating/baby_eating_view.h"

namespace wrenfield::baby_eating {

Baby_Eating_View::Baby_Eating_View() : ToolBackLevel("hand_pointer_Vosk.png", 100) {
  for (const char* clip : {"VWQ-beefly.mp3", "Milk.mp3", "waterdrop copy.mp3", "gas_burning.mp3"})
    sound().preload(clip);
  addAppleMeal();
  addMilkMeal();
  addAvocadoMeal();
  steps.start(0);
}

void Baby_Eating_View::addAppleMeal() {
  steps.add(buttons.choosing(Meal::Apple, kitchen));
  steps.add(apple.cutting());
  steps.add(stove.lighting());
  steps.add(pan.settingOnStove());
  steps.add(pan.addingApple());
  steps.add(pan.addingWater());
  steps.add(pan.boiling());
  steps.add(pan.mashing());
  steps.add(pan.cooling());
  steps.add(pureeBowl.feeding(PureeBowl::apple, [this] { steps.moveOn(1); }));
}

void Baby_Eating_View::addMilkMeal() {
  steps.add(buttons.choosing(Meal::Milk, kitchen));
  steps.add(milkBottle.opening());
  steps.add(milkBottle.filling());
  steps.add(powderBox.spooning());
  steps.add(milkBottle.closing());
  // The feeding bottle starts hidden, so this callback has to show it before the next step offers
  // it.
  steps.add(milkBottle.shaking([this] { feedingBottle.serve(); }));
  steps.add(feedingBottle.feeding());
  steps.add({.come = [this] { chair.offerTissue(0.1, [this] { steps.moveOn(1); }); }});
}

void Baby_Eating_View::addAvocadoMeal() {
  steps.add(buttons.choosing(Meal::Avocado, kitchen));
  steps.add(avocado.cutting());
  steps.add(banana.peeling([this] { mixingBowl.show(); }));
  steps.add(mixingBowl.addingBanana());
  steps.add(mixingBowl.addingAvocado());
  steps.add(mixingBowl.mashing());
  steps.add(mixingBowl.addingMilk());
  // This is the last meal, so the buttons leave for good before the level moves on.
  steps.add(pureeBowl.feeding(PureeBowl::avocado, [this] {
    buttons.leave();
    steps.moveOn(2);
  }));
}

}  // namespace wrenfield::baby_eating
