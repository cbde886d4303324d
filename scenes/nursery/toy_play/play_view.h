#pragma once

#include <bitset>

#include "scenes/nursery/toy_play/ball.h"
#include "scenes/nursery/toy_play/music_toys.h"
#include "scenes/nursery/toy_play/playroom.h"
#include "scenes/nursery/toy_play/ring_stacker.h"
#include "scenes/nursery/toy_play/selection_ring.h"
#include "scenes/nursery/toy_play/shape_sorter.h"
#include "scenes/nursery/toy_play/vehicles.h"

namespace wrenfield::toy_play {

/// Level 11: the baby asks for each of her seven toys in a random order, and each is played with. Then Next
/// comes, and she starts over.
class PlayView : public NurseryLevel {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<PlayView>(); }

  PlayView();

 private:
  void randomPopUp();
  void ask(int index);
  void completeCycle();
  void deliver(Toy& toy);
  void flasheffect();
  void Removeflasheffect();

  // In drawing order.
  Playroom room{*this};
  HitProbe probe{*this};
  SelectionRing ring{*this, probe};
  Balltoy ball{*this};
  Cartoy car{*this};
  Planetoy plane{*this};
  Radiotoy radio{*this};
  Horntoy horn{*this, room};
  PopUp popUp{*this};
  Shapetoy sorter{*this, popUp, probe};
  Ringtoy stacker{*this, popUp, probe};

  /// In the playroom's order.
  const std::array<Toy*, toyCount> toys{&stacker, &ball, &car, &plane, &sorter, &radio, &horn};
  /// Stays full for a while after a cycle is complete, when the count has already started afresh.
  std::bitset<toyCount> asked;
  int requestCount = 0;
  Timer nextDraw{*this, [this] { randomPopUp(); }};
};

}  // namespace wrenfield::toy_play
