#pragma once

#include "scenes/crafts/card/choice_panel.h"

namespace wrenfield::card {

/// A panel whose options all stand in one row.
class OptionRow : public ChoicePanel {
 public:
  /// Whether an option's copy flies at every pick, or only at its first.
  enum class Flights { Every, First };

  OptionRow(Desk& desk, const Category& category, Flights flights = Flights::Every);

  bool tryPick(Vec2 finger) override;

 private:
  Flights flights;
  std::vector<Sprite*> copies;
};

}  // namespace wrenfield::card
