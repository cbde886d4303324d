#pragma once

#include <deque>

#include "scenes/nursery/toy_play/landing.h"
#include "scenes/nursery/toy_play/pop_up.h"
#include "scenes/nursery/toy_play/toy.h"

namespace wrenfield::toy_play {

/// Eight rings go onto a peg, the largest first. The panel shows the one that is due and the one after it.
class Ringtoy : public Toy {
 public:
  Ringtoy(NurseryLevel& level, PopUp& popUp, HitProbe& probe);

 private:
  void start() override;
  void hint();
  void offerNext();
  void stack();
  /// Does nothing beyond the last ring.
  void moveUp(int index, Vec2 place);
  void finish();

  PopUp& popUp;
  HitProbe& probe;
  Sprite* stand;
  std::deque<Tool> rings;
  int doneCount = 0;
};

}  // namespace wrenfield::toy_play
