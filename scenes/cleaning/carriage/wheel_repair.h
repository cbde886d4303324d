#pragma once

#include "scenes/cleaning/carriage/spokes.h"

namespace wrenfield::carriage_repair {

/// The broken wheel: the wrench takes the old nut off, the spokes are replaced, and a new nut goes on.
class WheelRepair {
 public:
  WheelRepair(Workshop& shop, Sprite* brokenWheel);

  void start(Callback done);

 private:
  void loosenOldNut();
  void replaceSpokes();
  void tightenNewNut();
  /// `gripped` is called when the wrench reaches the nut, and both have begun to turn.
  void bringWrench(Sprite* nut, std::function<void(Vec2 finger)> gripped);
  void turn(Sprite* nut);

  Workshop& shop;
  Sprite* brokenWheel;
  CloseUp closeUp;
  Spokes spokes;
  Sprite* oldNut;
  Sprite* newNut;
  WorkshopTool wrench;
  Callback done;
};

}  // namespace wrenfield::carriage_repair
