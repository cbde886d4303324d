#pragma once

#include "scenes/crafts/sewing/workroom.h"

namespace wrenfield::sewing {

/// The opening: rolls of fabric pop onto the shelves, and four dresses are offered.
class DressChoice {
 public:
  DressChoice(ToolInLevel& level, std::function<void(const Dress&)> chosen);

  Sprite& rollOf(const Dress& dress) const { return *rolls[dress.number - 1]; }
  /// The four cards, whose boxes still cover the table when the pop-up has gone.
  const std::vector<const Node*>& options() const { return dressOptions; }

 private:
  void stockShelves();
  void open();
  void choose(const Dress& dress);

  ToolInLevel& level;
  std::function<void(const Dress&)> chosen;
  std::vector<Sprite*> rolls;
  Sprite* blackout;
  Layer* dressPopup;
  std::vector<const Node*> dressOptions;
};

}  // namespace wrenfield::sewing
