#pragma once

#include "scenes/crafts/sewing/workroom.h"

namespace wrenfield::sewing {

/// The scissors and then the sewing machine are brought to the outline, and run round it by themselves.
class Tailoring {
 public:
  /// Either tool sets off when its tip touches `start`.
  Tailoring(Workroom& room, const Node& start, Callback done);

  void bringScissors();

 private:
  void bringMachine();
  void offer(Tool& tool, std::vector<std::string> frames, double secondsPerFrame, Callback setOff);
  void cut();
  void stitch();
  void runRound(Tool& tool, double returnAfter, const char* clipAtEachDot = nullptr);

  Workroom& room;
  ToolInLevel& level;
  const Node& start;
  Callback done;
  Tool scissors;
  Tool sewingMachine;
  Sprite* targetRing;
  /// The frames of the tool on offer, from its first move on.
  ActionId working = 0;
};

}  // namespace wrenfield::sewing
