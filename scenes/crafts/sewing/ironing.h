#pragma once

#include "scenes/crafts/sewing/workroom.h"

namespace wrenfield::sewing {

/// The iron smooths the creases away.
class Ironing {
 public:
  Ironing(Workroom& room, Callback done);

  void bring();

 private:
  void pick();
  void ironAt(Vec2 finger);
  void release();

  Workroom& room;
  ToolInLevel& level;
  Callback done;
  Tool iron;
};

}  // namespace wrenfield::sewing
