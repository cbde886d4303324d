#pragma once

#include "scenes/newborn/baby_bath/bubble_gel.h"
#include "scenes/newborn/baby_bath/ingredients.h"
#include "scenes/newborn/baby_bath/massage_slider.h"
#include "scenes/newborn/baby_bath/spoon.h"
#include "scenes/newborn/baby_bath/tub.h"
#include "scenes/newborn/baby_bath/washing.h"

namespace wrenfield::baby_bath {

/// The first half of the level. It ends with a button where Next would be, which calls `leave`.
class BathView {
 public:
  BathView(ToolBackLevel& level, Callback leave);

 private:
  // In drawing order.
  ToolBackLevel& level;
  Tub tub{level};
  ProgressBar bar{level, parked(barPlace)};
  Tray tray{level, trayPlace, parkedX};
  BubbleGel gel{level, tray};
  Washing washing{level, tray, bar};
  std::vector<PictureRef> massageAhead;
};

/// The second half: three massages, each with its own ointment.
class MassageView {
 public:
  explicit MassageView(ToolBackLevel& level);

 private:
  // In drawing order.
  ToolBackLevel& level;
  Tray tray{level, trayPlace, parkedX};
  Cream cream{level, tray};
  HeadOil headOil{level, tray};
  HerbalOil herbalOil{level, tray};
  Stove stove{level, herbalOil};
  SesameOil sesameOil{level, stove};
  Spice fenugreek{level, stove, Spice::fenugreek};
  Spice powder{level, stove, Spice::powder};
  ProgressBar bar{level, parked(barPlace)};
  Spoon spoon{level, stove, bar, fenugreek.heap};
};

}  // namespace wrenfield::baby_bath
