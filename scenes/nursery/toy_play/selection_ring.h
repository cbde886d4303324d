#pragma once

#include "scenes/nursery/nursery_level.h"
#include "scenes/nursery/toy_play/landing.h"

namespace wrenfield::toy_play {

/// The hoop that the player drags onto the toy that the baby asks for.
class SelectionRing {
 public:
  SelectionRing(NurseryLevel& level, HitProbe& probe);

  /// Hints at `toy`. When the ring reaches it, it hops onto `spot` and cannot be picked until comeBack().
  /// Without a request the ring can be carried about, but lands nowhere.
  void request(const Node& toy, Vec2 spot, Callback delivered);
  /// Pulses until the next pick.
  void beckon();

  void sinkBehindToys() { ring.button->setZ(1); }
  void leave(double wait) { ring.button->after(wait, hide()); }
  /// Shows at its home after `wait`, and can be picked after `locked`.
  void comeBack(double wait, double locked);

 private:
  struct Request {
    const Node* toy;
    Vec2 spot;
    Callback delivered;
  };

  void pick();
  void drag(Vec2 finger);
  void release();
  void hint();

  NurseryLevel& level;
  HitProbe& probe;
  Tool ring;
  std::optional<Request> waiting;
  ActionId pulsing = 0;
};

}  // namespace wrenfield::toy_play
