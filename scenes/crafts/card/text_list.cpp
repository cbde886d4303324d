/*
 * Builds a row of buttons inside a scrolling list that waits at an offset of `parked`, slides into
 * place on opening and then scrolls to its right end. A tap goes from a button to OnButtonClick,
 * which puts the chosen picture on the one shared copy and hands that copy to the base panel's
 * pick.
 */
#include "scenes/crafts/card/text_list.h"

#include <cmath>

#include "engine/widgets/button.h"

namespace wrenfield::card {
namespace {

constexpr Vec2 listPlace{50, 5};
constexpr Size window{675, 120};
constexpr double stripWidth = 1550;
constexpr double gap = 100;

}  // namespace

TextList::TextList(Desk& desk)
    : ChoicePanel(desk, categories::text),
      textList(desk.level.add(std::make_unique<ScrollList>(window, stripWidth), listPlace + parked)) {
  addButtons();
  textCopy = desk.level.add<Sprite>(numbered(category.elementFile, 1), offStage);
  addElement();
}

void TextList::addButtons() {
  double left = 10;
  for (int number = 1; number <= optionCount; ++number) {
    auto* button = textList->strip().add<Button>(numbered(category.optionFile, number), {}, {.scale = 0});
    // Widths differ, so the row is laid out as it grows. A first button 201 wide gets x = 10 + 100
    // = 110 before `parked` is added, and the next starts from 10 + 201 + 100 = 311.
    button->setPosition(Vec2{left + std::trunc(button->size().width / 2), 70} + parked);
    button->onPressed = [this, button, number] {
      OnButtonClick(number, desk.level.fromScreen(button->pressedAt()));
    };
    options.push_back(button);
    left += button->size().width + gap;
  }
}

void TextList::open(double wait) {
  ChoicePanel::open(wait);
  textList->after(wait, sequence(moveTo(0.4, listPlace), [this] { textList->scrollToRightEnd(1); }));
}

void TextList::close() {
  ChoicePanel::close();
  // A rise that is still to come would bring the empty list back, to take the touches of other panels.
  textList->stopActions();
  textList->setPosition(listPlace + parked);
}

void TextList::OnButtonClick(int number, Vec2 finger) {
  textCopy->setPicture(numbered(category.elementFile, number));
  textCopy->setScale(1);
  pick(number, *textCopy, finger);
}

}  // namespace wrenfield::card
