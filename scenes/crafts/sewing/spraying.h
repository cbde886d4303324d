#pragma once

#include "scenes/crafts/sewing/workroom.h"

namespace wrenfield::sewing {

/// The creased fabric is damped with the spray.
class Spraying {
 public:
  Spraying(Workroom& room, Callback done);

  void bring();

 private:
  void pick();
  void sprayAt(Vec2 finger);
  void release();
  void settle();

  Workroom& room;
  ToolInLevel& level;
  Callback done;
  Tool spray;
  Sprite* spraySparkle;
  /// Started once only.
  ActionId squeezing = 0;
};

}  // namespace wrenfield::sewing
