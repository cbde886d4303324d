#pragma once

#include "scenes/crafts/card/categories.h"
#include "scenes/crafts/card/desk.h"

namespace wrenfield::card {

/// Five options that rise from below the screen, and the picture on the card that shows the chosen one.
class ChoicePanel {
 public:
  virtual ~ChoicePanel() = default;

  /// The options rise after the wait. Opening and closing must take turns, since their moves add up.
  virtual void open(double wait);
  virtual void close();
  /// Picks the option under the finger, if the panel is open and the desk is not locked.
  virtual bool tryPick(Vec2 /*finger*/) { return false; }

  bool isChosen() const { return chosen; }
  Sprite& element() { return *element_; }

 protected:
  ChoicePanel(Desk& desk, const Category& category) : desk(desk), category(category) {}

  /// Call it after adding the options and their copies, which draw under the element.
  void addElement();
  /// Flies `copy` from a point to the card, where it shrinks to nothing and the choice pops up.
  void pick(int number, Sprite& copy, Vec2 from);

  Desk& desk;
  const Category& category;
  std::vector<Sprite*> options;
  bool isOpen = false;

 private:
  Sprite* element_ = nullptr;
  bool chosen = false;
};

}  // namespace wrenfield::card
