#pragma once

#include "scenes/cleaning/carriage/close_up.h"

namespace wrenfield::carriage_repair {

/// The cracked stair: its two halves are tapped away, and a new one is dragged in.
class StairRepair {
 public:
  StairRepair(Workshop& shop, Sprite* crackedStair);

  void start(Callback done);

 private:
  void awaitHalves();
  void knockOut(Sprite* half);
  void bringNewStair();
  void hintAtNewStair();
  void fitNewStair();

  Workshop& shop;
  Sprite* crackedStair;
  CloseUp closeUp;
  /// Those that have not fallen yet.
  std::vector<Sprite*> halves;
  Tool newStair;
  Callback done;
};

}  // namespace wrenfield::carriage_repair
