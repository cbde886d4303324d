#pragma once

#include <deque>

#include "scenes/cleaning/carriage/close_up.h"
#include "scenes/cleaning/carriage/workshop_tool.h"

namespace wrenfield::carriage_repair {

/// The eight spokes in the wheel's close-up. Four are broken: they are tapped out and replaced.
class Spokes {
 public:
  Spokes(Workshop& shop, CloseUp& closeUp);

  /// `whole` is called as the last spoke goes in, and `done` when the tray has gone.
  void replace(Callback whole, Callback done);
  /// The new spokes lie over the close-up, and have to go when it does.
  void vanish(double wait);

 private:
  struct Spoke {
    Spoke(Workshop& shop, int number, Sprite* spot, Sprite* broken);

    int number;
    Sprite* spot;
    Sprite* broken;
    WorkshopTool fresh;
  };

  void knockOut(Spoke& spoke);
  void bringNewSpokes();
  void offer(Spoke& spoke);
  void lift(Spoke& spoke);
  void letGo(Spoke& spoke);
  void fit(Spoke& spoke);

  Workshop& shop;
  std::deque<Spoke> spokes;
  /// Hub and rim once more, to cover the ends of the new spokes.
  Sprite* newWheel;
  std::size_t fitted = 0;
  Callback whole;
  Callback done;
};

}  // namespace wrenfield::carriage_repair
