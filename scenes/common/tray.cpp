/*
 * Moves the tray between its place and its waiting spot, and sends a tool along with it.
 */
#include "scenes/common/tray.h"

namespace wrenfield {

Tray::Tray(Node& level, Vec2 place, double waitingX)
    : sprite(level.add<Sprite>("tray_Vosk.png", {waitingX, place.y})), place(place), waitingX(waitingX) {}

void Tray::comeIn() {
  // An unfinished slide would otherwise go on pulling the tray the other way.
  sprite->stopActions();
  sprite->run(slide(place));
}

void Tray::leave() {
  sprite->stopActions();
  sprite->run(slide(waiting(place)));
}

void Tray::bring(Tool& tool, Vec2 home) {
  comeIn();
  tool.slideTo(home);
}

void Tray::takeAway(Tool& tool) {
  leave();
  tool.slideTo(waiting(tool.pickupPoint));
}

}  // namespace wrenfield
