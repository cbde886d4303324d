#pragma once

#include <deque>

#include "scenes/cleaning/carriage/close_up.h"
#include "scenes/cleaning/carriage/workshop_tool.h"

namespace wrenfield::carriage_repair {

/// The drooping curtain: four hooks are each dragged to the marker, and then tapped to hang it up.
class CurtainRepair {
 public:
  CurtainRepair(Workshop& shop, const Node* doorCurtain);

  void start(Callback done);

 private:
  void bringHook();
  void hintAtFirstHook();
  void hookIn();
  void fasten();
  WorkshopTool& hook() { return hooks[fastened]; }

  Workshop& shop;
  const Node* doorCurtain;
  CloseUp closeUp;
  Sprite* curtain;
  Sprite* marker;
  std::deque<WorkshopTool> hooks;
  std::size_t fastened = 0;
  Callback done;
};

}  // namespace wrenfield::carriage_repair
