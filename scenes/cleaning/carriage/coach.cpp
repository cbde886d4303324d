/*
 * Builds the courtyard and the carriage from sprites, back to front, and keeps pointers to those
 * that later tasks tap, repaint or hide. Sprites that no task touches are added without being
 * kept.
 */
#include "scenes/cleaning/carriage/coach.h"

namespace wrenfield::carriage_repair {

Coach::Coach(Node& level) {
  const auto add = [&](const char* file, Vec2 place) { return level.add<Sprite>(file, place); };
  add("carriage-bg_carriage.png", screenCentre);
  backWheels = add("back-wheels_carriage.png", {384, 450});
  body = add("carriage-body_carriage.png", {377, 518});
  leftWheel = add("wheel-left-part_carriage.png", {138, 370});
  rightWheel = add("wheel-right-part_carriage.png", {629, 370});
  add("stair_carriage.png", {382, 314});
  // Lies over the plain stair added just before it, and is the one that the repair taps and
  // repaints.
  crackedStair = add("stair-crak.png", {380, 288});
  doorAndWindows = {
      add("wall_carriage.png", {376, 556}),
      leftCurtain = add("curtain-left_carriage.png", {316, 573}),
      add("curtain-right_carriage.png", {436, 573}),
      add("door-frame_carriage.png", {376, 556}),
      add("window-wall-left_carriage.png", {227, 581}),
      add("window-curtain-left_carriage.png", {220, 585}),
      add("window-left_carriage.png", leftWindow),
      add("window-wall-right_carriage.png", {527, 581}),
      add("window-curtain-right_carriage.png", {530, 585}),
      add("window-right_carriage.png", rightWindow),
  };
}

}  // namespace wrenfield::carriage_repair
