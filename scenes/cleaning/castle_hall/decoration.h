#pragma once

#include "scenes/cleaning/castle_hall/furnishing.h"

namespace wrenfield::castle_hall {

/// Five panels, each of which offers a furnishing, and the Done button that comes once all five are chosen.
class Decoration {
 public:
  explicit Decoration(ToolBackLevel& level);

  Step decorating();
  /// Does nothing outside its step.
  void touch(Vec2 finger);

 private:
  struct Category {
    Sprite* panel;
    Furnishing furnishing;
  };

  void open(Category& category);
  void AllMove();
  void movePanels(double rise);
  void listenAfter(double seconds);
  void finish();

  ToolBackLevel& level;
  std::vector<Category> categories;
  Emitter* trail;
  Sprite* done;
  bool listening = false;
};

}  // namespace wrenfield::castle_hall
