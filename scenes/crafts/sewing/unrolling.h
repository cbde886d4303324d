#pragma once

#include "scenes/crafts/sewing/dress_choice.h"

namespace wrenfield::sewing {

/// Three taps take the fabric from its shelf and spread it on the table.
class Unrolling {
 public:
  Unrolling(Workroom& room, const DressChoice& choice, Callback done);

  void begin();

 private:
  void takeDown();
  void unroll();
  void spread();
  void answerTap();

  Workroom& room;
  ToolInLevel& level;
  Callback done;
  Sprite& roll;
  std::vector<const Node*> table;
  Sprite* selectedRoll;
  Sprite* fabricRoll;
};

}  // namespace wrenfield::sewing
