#pragma once

#include "scenes/cleaning/carriage/cleaning_tool.h"

namespace wrenfield::carriage_repair {

/// The dust over the whole carriage, and the tissue that wipes it off.
class Dust {
 public:
  explicit Dust(Workshop& shop);

  void wipe(Callback done);

 private:
  void rub();

  Workshop& shop;
  Sprite* dust;
  Sprite* tissueBox;
  CleaningTool tissue;
};

}  // namespace wrenfield::carriage_repair
