#pragma once

#include "scenes/common/held_clip.h"
#include "scenes/crafts/card/desk.h"

namespace wrenfield::card {

/// The glue stick, which runs along the envelope's mouth by itself once it is brought to the corner.
class Glue {
 public:
  explicit Glue(Desk& desk);

  /// `applied` is called as the stick sets off; it takes a second for each of the two lines.
  void bring(Callback applied);

 private:
  void apply();

  Desk& desk;
  ToolInLevel& level;
  Bar* glueLine1;
  Bar* glueLine2;
  Tool glueStick;
  Sprite* dropTarget;
  Sprite* hitProbe;
  HeldClip clip;
};

}  // namespace wrenfield::card
