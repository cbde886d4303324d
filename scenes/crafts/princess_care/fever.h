#pragma once

#include "scenes/common/progress_bar.h"
#include "scenes/crafts/princess_care/dining_room.h"

namespace wrenfield::princess_care {

/// The thermometer, the sweat that breaks out while it measures, and the napkin that dries it.
class Fever {
 public:
  explicit Fever(DiningRoom& room);

  void bringThermometer();
  void bringNapkin();

 private:
  void measure();
  void wipe();
  void finishWiping();

  DiningRoom& room;
  ToolInLevel& level;
  std::vector<Sprite*> sweatDrops;
  Tool thermometer;
  Tool napkin;
  ProgressBar progressBar;
};

}  // namespace wrenfield::princess_care
