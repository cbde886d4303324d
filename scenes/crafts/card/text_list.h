#pragma once

#include "engine/widgets/scroll_list.h"
#include "scenes/crafts/card/choice_panel.h"

namespace wrenfield::card {

/// A panel of greetings, too wide for one row, in a list that scrolls. Its buttons take their own touches,
/// whether the desk is locked or not.
class TextList : public ChoicePanel {
 public:
  explicit TextList(Desk& desk);

  void open(double wait) override;
  void close() override;

 private:
  void addButtons();
  void OnButtonClick(int number, Vec2 finger);

  ScrollList* textList;
  Sprite* textCopy = nullptr;
};

}  // namespace wrenfield::card
