#pragma once

#include <array>

#include "scenes/cleaning/carriage/cleaning_tool.h"

namespace wrenfield::carriage_repair {

/// The two grimy windows: the spray turns their dirt into drops, and the towel dries those.
class Windows {
 public:
  explicit Windows(Workshop& shop);

  void wet(Callback done);
  void dry(Callback done);

 private:
  struct Pane {
    Pane(Workshop& shop, Vec2 place, const std::array<Vec2, 4>& dropPlaces);

    Sprite* glassDust;
    Sprite* ring;
    std::vector<Sprite*> drops;
  };

  void showRings();
  void sprayOn(Pane& pane, Vec2 finger);
  void rub(Pane& pane);

  Workshop& shop;
  std::array<Pane, 2> panes;
  CleaningTool spray;
  CleaningTool towel;
};

}  // namespace wrenfield::carriage_repair
