#pragma once

#include "scenes/newborn/baby_bath/room.h"

namespace wrenfield::baby_bath {

inline constexpr Vec2 belly{406, 286};
inline constexpr HintPath trayToBelly{{652, 56}, {436, 257}};

/// The cream that is squeezed on the baby's belly.
class Cream {
 public:
  Cream(ToolBackLevel& level, Tray& tray);

  Step squeezing();

  Sprite* const layer;

 private:
  void bring();
  void squeeze();

  ToolBackLevel& level;
  Tray& tray;
  Tool tube;
  Sprite* splash;
};

/// The oil that is dripped on her head.
class HeadOil {
 public:
  HeadOil(ToolBackLevel& level, Tray& tray);

  Step pouring();

  Sprite* const layer;

 private:
  void bring();
  void pour();

  ToolBackLevel& level;
  Tray& tray;
  Tool bottle;
  Sprite* drop;
  Sprite* pourer;
};

/// The bottle that is filled at the stove, and the oil that it then pours on her belly.
class HerbalOil {
 public:
  HerbalOil(ToolBackLevel& level, Tray& tray);

  /// Brings the empty bottle, and waits for a tap on it.
  void bringEmpty(Callback tapped);
  void fill() { oil->show(); }
  Step pouring();

  Sprite* const layer;

 private:
  void pour();

  ToolBackLevel& level;
  Tray& tray;
  Sprite* drop;
  Tool bottle;
  Sprite* oil;
};

/// Ends a step in which something was poured on `place`, once the pouring is over.
void finishPouring(ToolBackLevel& level, Vec2 place);

}  // namespace wrenfield::baby_bath
