/*
 * Assembles the carriage level from the coach, the workshop and a set of job objects, and leads
 * from one job to the next through `begin`. The jobs share one workshop, and several keep pointers
 * to sprites of the coach.
 */
#pragma once

#include "scenes/cleaning/carriage/algae.h"
#include "scenes/cleaning/carriage/choices.h"
#include "scenes/cleaning/carriage/curtain_repair.h"
#include "scenes/cleaning/carriage/dust.h"
#include "scenes/cleaning/carriage/polish.h"
#include "scenes/cleaning/carriage/stair_repair.h"
#include "scenes/cleaning/carriage/wheel_repair.h"
#include "scenes/cleaning/carriage/windows.h"

namespace wrenfield::carriage_repair {

/// Level 9: the princess's carriage is washed, mended, polished and dressed.
class carriage : public Level {
 public:
  static std::unique_ptr<Scene> createScene() { return std::make_unique<carriage>(); }

  carriage();

  bool onTouchBegan(const Touch& touch) override;

 private:
  enum class Task { Tissue, Spray, Towel, Sponge, WaterPipe, Stair, Wheel, Curtain, Polish, Choices };

  void begin(Task task);

  // In drawing order.
  Coach coach{*this};
  // Members are built from top to bottom. The jobs take `shop`, and the repairs read sprite
  // pointers out of `coach`, so these two have to stay above them.
  Workshop shop{*this};
  Windows windows{shop};
  Dust dust{shop};
  Algae algae{shop};
  StairRepair stair{shop, coach.crackedStair};
  WheelRepair wheel{shop, coach.leftWheel};
  CurtainRepair curtain{shop, coach.leftCurtain};
  Polish polish{shop, *coach.body};
  Choices choices{shop, coach};
};

}  // namespace wrenfield::carriage_repair
