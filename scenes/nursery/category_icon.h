#pragma once

#include "scenes/nursery/nursery_level.h"

namespace wrenfield {

/// The button that opens one category. It starts at scale 0.
class CategoryIcon {
 public:
  CategoryIcon(NurseryLevel& level, const std::string& picture, Vec2 place)
      : sprite(level.add<Sprite>(picture, place, {.scale = 0})), level(level) {}

  Sprite* const sprite;
  /// Only an open icon answers a tap.
  bool isOpen = false;

  void appear() { sprite->run(popIn(0.5)); }
  /// Swells and shrinks, with a rest before each swell, until it is tapped.
  void beckon(double rest, double secondsEachWay) {
    sprite->run(forever(delay(rest), scaleTo(secondsEachWay, 1.1), scaleTo(secondsEachWay, 1)));
  }

  /// Takes a touch on the icon, unless the level is locked. That shuts and stills the icon, locks the level
  /// and ends its hint.
  bool tryTap(Vec2 point) {
    if (level.touchLock || !isOpen || !sprite->contains(point)) return false;
    isOpen = false;
    sprite->stopActions();
    sprite->setScale(1);
    level.touchLock = true;
    level.hand.HandHide();
    return true;
  }

 private:
  NurseryLevel& level;
};

}  // namespace wrenfield
