/*
 * Slides the tray and the tools in from one side of the screen and out again, and wraps this into
 * steps whose come and back do the moving.
 */
#include "scenes/princess/tool_tray.h"

namespace wrenfield {
namespace {

constexpr double overshoot = 30;

}  // namespace

Action comeIn(Vec2 place, Wing from) {
  // From the right wing to x = 500 it runs on to 470 and then back to 500.
  return sequence(moveTo(0.5, place - from * overshoot), moveTo(0.5, place));
}

Action goOut(Vec2 place, Wing to) {
  return sequence(moveTo(0.5, place - to * overshoot), moveTo(0.5, parked(place, to)));
}

ToolTray::ToolTray(Node& level, Vec2 place, Wing wing)
    : sprite(level.add<Sprite>("tray_princess.png", parked({148, 78}, wing))), place(place), wing(wing) {}

void ToolTray::bring() {
  sprite->stopActions();
  sprite->run(comeIn(place, wing));
}

void ToolTray::takeAway() {
  sprite->stopActions();
  sprite->run(goOut(place, wing));
}

void ToolTray::bring(Tool& tool, Vec2 toolPlace) const { tool.travelTo(toolPlace, comeIn(toolPlace, wing)); }

void ToolTray::takeAway(Tool& tool) const {
  tool.travelTo(parked(tool.pickupPoint, wing), goOut(tool.pickupPoint, wing));
}

Step ToolTray::carrying(Tool& tool, Vec2 toolPlace, Callback offer) {
  Step step = delivering(tool, toolPlace, std::move(offer));
  // Replaces the way back set by delivering, which moves the tray alone.
  step.back = [this, &tool] {
    takeAway();
    takeAway(tool);
  };
  return step;
}

Step ToolTray::delivering(Tool& tool, Vec2 toolPlace, Callback offer) {
  const auto come = [this, &tool, toolPlace, offer] {
    // The slides only start here, so the offer is made while the tool is still on its way.
    bring();
    bring(tool, toolPlace);
    offer();
  };
  return {.come = come, .back = [this] { takeAway(); }};
}

}  // namespace wrenfield
