#pragma once

#include "scenes/cleaning/carriage/cleaning_tool.h"
#include "scenes/common/rubbing.h"

namespace wrenfield::carriage_repair {

/// The six patches of algae: the sponge covers them in foam, and the water pipe rinses both away.
class Algae {
 public:
  explicit Algae(Workshop& shop);

  void soap(Callback done);
  void rinse(Callback done);

 private:
  struct Patch {
    Sprite* algae;
    /// As large as the algae.
    Sprite* foam;
    Sprite* ring;
  };

  void showRings();
  void lather();
  void hose(Vec2 finger);
  void count(CleaningTool& tool, const Patch& patch, Stroke stroke);

  Workshop& shop;
  std::vector<Patch> patches;
  CleaningTool sponge;
  CleaningTool pipe;
};

}  // namespace wrenfield::carriage_repair
