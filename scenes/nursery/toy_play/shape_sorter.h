#pragma once

#include <deque>

#include "scenes/nursery/toy_play/landing.h"
#include "scenes/nursery/toy_play/pop_up.h"
#include "scenes/nursery/toy_play/toy.h"

namespace wrenfield::toy_play {

/// Four shapes go into their own holes, in any order.
class Shapetoy : public Toy {
 public:
  Shapetoy(NurseryLevel& level, PopUp& popUp, HitProbe& probe);

 private:
  static constexpr int shapeCount = 4;

  void start() override;
  void drag(int index, Vec2 finger);
  /// No shape can be picked while one hops or flies back.
  void rest();
  void finish();

  PopUp& popUp;
  HitProbe& probe;
  std::vector<Sprite*> shadows;
  std::vector<Sprite*> targets;
  std::deque<Tool> shapes;
  /// The indices of the shapes that are still to be placed.
  std::vector<int> unplaced;
};

}  // namespace wrenfield::toy_play
