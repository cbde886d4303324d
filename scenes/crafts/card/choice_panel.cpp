/*
 * Raises and lowers a panel's options and carries a choice to the card. pick() works on two
 * sprites: a copy that flies from the row and shrinks away, and the element, which changes its
 * picture at once.
 */
#include "scenes/crafts/card/choice_panel.h"

#include "scenes/common/praise.h"

namespace wrenfield::card {

void ChoicePanel::addElement() {
  element_ = desk.level.add<Sprite>(numbered(category.elementFile, 1), category.elementPlace, {.scale = 0});
}

void ChoicePanel::open(double wait) {
  isOpen = true;
  desk.showStrip();
  double wiggleWait = 0.4;
  for (Sprite* option : options) {
    option->after(wait, together(moveBy(0.4, parked * -1, Ease::BackOut), scaleTo(0.4, 1)));
    // The wiggles start at 0.8, 1.2, 1.6, 2.0 and 2.4 s whatever `wait` is; with a wait of 0.4 the
    // first begins just as the rise ends.
    option->after(wiggleWait += 0.4, sequence(rotateTo(0.2, -30), rotateTo(0.2, 0)));
  }
}

void ChoicePanel::close() {
  isOpen = false;
  for (Sprite* option : options) option->run(together(moveBy(0.5, parked), scaleTo(0.4, 0)));
  desk.parkStrip();
}

void ChoicePanel::pick(int number, Sprite& copy, Vec2 from) {
  chosen = true;
  desk.lock(0.8);
  sound().play("touch_obj.mp3");
  sound().play("sparkle13.mp3");
  randomSound(praise::usual);

  copy.stopActions();
  copy.setPosition(from);
  copy.run(sequence(show(), moveTo(0.5, category.flightEnd), scaleTo(0.1, 0, Ease::BackIn), hide()));
  desk.trail(from, category.elementPlace);

  // Hides the element until its pop at 0.6 s, when the copy has flown for 0.5 s and shrunk for 0.1
  // s. Without this the new picture shows at once, and the pop is seen only at the first choice,
  // since the element starts at scale 0.
  if (category.popsAnew) element_->setScale(0);
  element_->setPicture(numbered(category.elementFile, number));
  element_->after(0.6, scaleTo(0.1, 1, Ease::BackOut));
  element_->run(
      repeat(2, sequence(rotateTo(0.25, -5), rotateTo(0.25, 0), rotateTo(0.25, 5), rotateTo(0.25, 0))));
}

}  // namespace wrenfield::card
