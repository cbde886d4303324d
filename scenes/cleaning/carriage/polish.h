#pragma once

#include "scenes/cleaning/carriage/cleaning_tool.h"

namespace wrenfield::carriage_repair {

/// The second spray, which polishes the mended carriage.
class Polish {
 public:
  Polish(Workshop& shop, const Node& body);

  void apply(Callback done);

 private:
  Workshop& shop;
  const Node& body;
  CleaningTool spray;
};

}  // namespace wrenfield::carriage_repair
