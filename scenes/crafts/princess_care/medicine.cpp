/*
 * Slides in a plate with three pills and leaves the feeding to Bites, which reports the last pill
 * so that the plate can go and the next task can open.
 */
#include "scenes/crafts/princess_care/medicine.h"

namespace wrenfield::princess_care {
namespace {

constexpr Vec2 onPlate[] = {{517, 225}, {567, 223}, {538, 208}};

}  // namespace

// The mouth is stored as a box, so it stays put when the shared target is aimed elsewhere later.
Medicine::Medicine(DiningRoom& room)
    : room(room),
      carePlate(room.level.addWaiting("care_plate.png", {547, 221})),
      medicines(room,
                {.mouth = room.aimAt(nursingMouth)->box(), .eatenAt = nursingMouth, .starsAt = nursingBurst}) {
  int number = 0;
  for (const Vec2 place : onPlate)
    medicines.add(room.level.addWaiting(numbered("care_medicine%d.png", ++number), place));
}

void Medicine::bring() {
  room.level.toolIN({carePlate, &medicines[0], &medicines[1], &medicines[2]}, shortly,
                    [this] { room.handoneway(tableToMouth); });
  medicines.offer([this] {
    room.level.toolOUT({carePlate}, shortly);
    room.buttons.openNext({.pulse = 1, .open = 1.1});
  });
}

}  // namespace wrenfield::princess_care
