/*
 * Lays out a category's options below the screen and turns a touch on one into a pick. The copies
 * are added after the options and before the element, so a flying copy passes over the row.
 */
#include "scenes/crafts/card/option_row.h"

namespace wrenfield::card {

OptionRow::OptionRow(Desk& desk, const Category& category, Flights flights)
    : ChoicePanel(desk, category), flights(flights) {
  for (int number = 1; const Vec2 place : category.places) {
    options.push_back(desk.level.add<Sprite>(numbered(category.optionFile, number++), place + parked,
                                             {.scale = category.firstScale}));
  }
  for (const Sprite* option : options) copies.push_back(desk.level.add<Sprite>(option->file(), offStage));
  addElement();
}

bool OptionRow::tryPick(Vec2 finger) {
  if (!isOpen || desk.isLocked()) return false;
  for (int index = 0; index < optionCount; ++index) {
    if (!options[index]->contains(finger)) continue;
    // A flight leaves its copy at scale 0. With Flights::First nothing resets it, so a second pick
    // of the same option shows no flying copy, though the element still changes.
    if (flights == Flights::Every) copies[index]->setScale(1);
    pick(index + 1, *copies[index], options[index]->position());
    return true;
  }
  return false;
}

}  // namespace wrenfield::card
