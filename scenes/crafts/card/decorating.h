#pragma once

#include "scenes/crafts/card/option_row.h"
#include "scenes/crafts/card/text_list.h"

namespace wrenfield::card {

inline constexpr Vec2 donePlace{686, 204};

/// The first half of the level: six tabs, each opening a panel of choices for the card, and then Done.
class Decorating {
 public:
  explicit Decorating(Desk& desk);

  /// Brings the tabs in; `done` is called when the player has chosen everything and pressed Done.
  void begin(Callback done);
  /// True if the touch pressed a tab or picked an option.
  bool touch(Vec2 finger);

  Sprite& cardElement() { return cards.element(); }

 private:
  /// The card comes first: the other tabs wait until its panel has been picked from or closed.
  enum class Usable { None, CardTab, AllTabs };

  void bringTabs();
  bool tryTabs(Vec2 finger);
  bool tryOptions(Vec2 finger);
  void press(Sprite& tab, ChoicePanel& panel);
  void AllMove();
  void offerDone();
  void finish();

  Desk& desk;
  std::vector<Sprite*> categoryTabs;
  Sprite* doneButton;
  // In drawing order, which is also that of the tabs.
  OptionRow cards{desk, categories::card};
  OptionRow titles{desk, categories::title};
  OptionRow days{desk, categories::day};
  OptionRow stickers{desk, categories::sticker};
  TextList texts{desk};
  OptionRow ribbons{desk, categories::ribbon};
  const std::array<ChoicePanel*, 6> panels{&cards, &titles, &days, &stickers, &texts, &ribbons};

  ChoicePanel* openPanel = nullptr;
  Usable usable = Usable::None;
  bool doneOffered = false;
  Callback done;
};

}  // namespace wrenfield::card
