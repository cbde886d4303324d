#pragma once

#include "scenes/nursery/nursery_level.h"

namespace wrenfield::cradle {

/// The tick at the corner of the choice panel.
class DoneButton {
 public:
  explicit DoneButton(Node& level)
      : sprite(level.add<Sprite>("done_btn_Quenby.png", farAway, {.anchor = foot})) {
    sprite->run(pulse(1.1, 0.6));
  }

  void appear() { sprite->after(0.4, sequence(place({718, 259}), popIn())); }
  /// Takes one touch, and no other until it has been parked.
  bool tryPress(Vec2 point) {
    if (pressed || !sprite->contains(point)) return false;
    pressed = true;
    return true;
  }
  void shrink() { sprite->run(popOut()); }
  void park() {
    sprite->setPosition(farAway);
    pressed = false;
  }

 private:
  /// It stands on its place, and so keeps above the last thumbnail even at the height of its pulse.
  static constexpr Vec2 foot{0.5, 0.06};

  Sprite* sprite;
  bool pressed = false;
};

}  // namespace wrenfield::cradle
