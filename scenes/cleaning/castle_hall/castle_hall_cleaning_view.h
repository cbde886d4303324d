#pragma once

#include "scenes/cleaning/castle_hall/air_freshener.h"
#include "scenes/cleaning/castle_hall/decoration.h"
#include "scenes/cleaning/castle_hall/vacuum.h"
#include "scenes/cleaning/castle_hall/wall_puzzle.h"
#include "scenes/cleaning/castle_hall/window_spray.h"
#include "scenes/cleaning/castle_hall/wiper.h"

namespace wrenfield::castle_hall {

/// Level 2: the castle's hall is cleaned, its wall is mended, and it is furnished anew.
class Castle_Hall_Cleaning_View : public ToolBackLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<Castle_Hall_Cleaning_View>(); }

  Castle_Hall_Cleaning_View();

  bool onTouchBegan(const Touch& touch) override;

 private:
  // In the drawing order of their tools.
  Hall hall{*this};
  Wiper napkin{hall, Wiper::napkin};
  Vacuum vacuum{hall};
  WindowSpray spray{hall};
  Wiper sponge{hall, Wiper::sponge};
  Wiper mop{hall, Wiper::mop};
  WallPuzzle puzzle{hall};
  Decoration decoration{*this};
  AirFreshener freshener{hall};
};

}  // namespace wrenfield::castle_hall
