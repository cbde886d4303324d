/*
 * Opens the buttons one by one, with usedCount as both the number pressed and the index of the
 * next. press() runs a button's task, and the following button stays closed until openNext() or
 * changeToMeals() is called. The sprites wait 500 to the left of their places and slide in a
 * column at a time.
 */
#include "scenes/crafts/princess_care/tool_buttons.h"

namespace wrenfield::princess_care {
namespace {

constexpr Vec2 places[] = {{63, 587}, {67, 454}, {69, 322}, {74, 188}, {67, 730},
                           {69, 593}, {71, 448}, {71, 306}, {74, 166}};
// Splits the places: indices 0 to 3 are the nursing column, 4 to 8 the meals.
constexpr int firstMeal = 4;
constexpr int buttonCount = std::size(places);
constexpr Vec2 slideWay{500, 0};

}  // namespace

ToolButtons::ToolButtons(ToolInLevel& level) : level(level) {
  for (int index = 0; index < buttonCount; ++index) {
    toolButtons.push_back(
        level.add<Sprite>(numbered("panel_button_%d.png", index + 1), places[index] - slideWay));
  }
}

void ToolButtons::start(std::vector<Callback> tasksInOrder) {
  tasks = std::move(tasksInOrder);
  bring(0, firstMeal, 0);
  openNext({.pulse = 1, .open = 1});
}

void ToolButtons::openNext(Waits waits) {
  // Throws std::out_of_range once all nine are used.
  Sprite* button = toolButtons.at(usedCount);
  // On the button itself, so that an earlier tap cancels it.
  button->after(waits.pulse, pulse(0.9));
  level.after(waits.open, [this, button] { level.awaitTap(button, [this] { press(); }); });
}

void ToolButtons::changeToMeals() {
  // The old column starts to leave after the 1.1 s in takeAway(). The new one arrives from 1.2 s,
  // its fifth button at 1.2 + 0.3 * 4 = 2.4 s.
  takeAway(0, firstMeal, 1);
  bring(firstMeal, buttonCount, 1.2);
  openNext({.pulse = 1});
}

void ToolButtons::takeMealsAway() { takeAway(firstMeal, buttonCount, 0.5); }

void ToolButtons::bring(int first, int end, double wait) {
  level.announceArrival();
  for (int index = first; index < end; ++index) {
    toolButtons[index]->after(wait + 0.3 * (index - first),
                              together(playClip("woosh.mp3"), moveBy(1, slideWay, Ease::BackOut)));
  }
}

void ToolButtons::takeAway(int first, int end, double seconds) {
  for (int index = first; index < end; ++index) {
    toolButtons[index]->after(1.1, moveBy(seconds, {-2000, 0}, Ease::BackOut));
  }
}

void ToolButtons::press() {
  // Raised before the task runs, so that a task calling openNext() reaches the following button.
  const int index = usedCount++;
  Sprite& button = *toolButtons[index];
  button.stopActions();
  // The tap may have cut the slide short, so the button is put where the slide would have ended.
  button.setPosition(places[index]);
  button.run(sequence(scaleTo(0.1, 1.1), scaleTo(0.1, 1)));
  sound().play("touch_obj.mp3");
  tasks.at(index)();
}

}  // namespace wrenfield::princess_care
