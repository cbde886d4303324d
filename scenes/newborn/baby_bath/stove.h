#pragma once

#include "scenes/newborn/baby_bath/ointments.h"

namespace wrenfield::baby_bath {

inline constexpr Vec2 inBowl{213, 501};
inline constexpr HintPath tableToBowl{{657, 296}, {244, 499}};

/// The close-up of the kitchen, in which the herbal oil is cooked: the stove, and the bowl that goes on it.
class Stove {
 public:
  Stove(ToolBackLevel& level, HerbalOil& oil);

  Step lighting();
  Step placingBowl();
  /// Ends with the close-up gone and the oil in its bottle.
  Step turningOff();

  /// Adds something that lies in the bowl once that is on the stove, over what was added before.
  Sprite* addToBowl(const std::string& file, const Look& look) {
    return popUp->add<Sprite>(file, inBowl, look);
  }

 private:
  void open();
  void turnKnob(bool on);
  void light();
  void bringBowl();
  void setBowlDown();
  void askToTurnOff();
  void close();

  ToolBackLevel& level;
  HerbalOil& oil;
  Layer* popUp;
  Tool bowl;
  Sprite* white;
  Sprite* flame;
  Sprite* knobOff;
  Sprite* knobOn;
  Sprite* burner;
  // The bowl's back travels with its front; on the stove a twin takes over, so that things can lie between
  // them.
  Sprite* carriedBack;
  Sprite* standingBack;
  HeldClip gas;
};

}  // namespace wrenfield::baby_bath
