/*
 * Sets up the picture that the steps of this level share and the ways in which they hand out
 * tools. The constructor builds the princess, the cream zones, the tray and the bar; the offer
 * methods then add their own callbacks to a tool's handling before passing it on to the level.
 */
#include "scenes/princess/princess_bath/bathroom.h"

namespace wrenfield::princess_bath {
namespace {

constexpr Burst flowers{"flower_right 3 copy 2.plist", "mini_particles.mp3", 1.0, 0.5, 15};
constexpr Vec2 creamPlaces[] = {{392, 157}, {229, 217}, {396, 396}, {568, 251}, {397, 570}};

void addWater(Node& level, const char* picture, Vec2 place) {
  level.add<Sprite>(picture, place)->run(forever(rotateTo(1.5, 1), rotateTo(1.5, -1)));
}

// Returns her hair.
Sprite* addPrincessInBath(Node& level) {
  // Added from back to front: the lower water goes behind her and the upper water over her body
  // and hair.
  level.add<Sprite>("bath_view_bg.png", screenCentre);
  addWater(level, "water_down_bath_new.png", {385, 184});
  level.add<Sprite>("character_bath.png", {400, 368});
  auto* hair = level.add<Sprite>("character_hair_bath.png", {394, 543});
  addWater(level, "water_up_bath_new.png", {395, 46});
  return hair;
}

Parts addCreamZones(Node& level) {
  Parts zones;
  for (const Vec2 place : creamPlaces) {
    // The number is the count before this zone is added, plus 1, so the first gets picture 1 and
    // the fifth picture 5.
    zones.push_back(
        level.add<Sprite>(numbered("applied_cream_%d_bath.png", std::ssize(zones) + 1), place, {.opacity = 0}));
  }
  return zones;
}

}  // namespace

Bathroom::Bathroom(OnTouchesLevel& level)
    : ToolRoom(level, {.toolStore = toolStore, .handsHidden = false, .hopHeight = 150}),
      princessHair(addPrincessInBath(level)),
      creamZones(addCreamZones(level)),
      toolTray(level, trayPlace, rightWing),
      progressBar(level, {49, 530}, {.z = 2, .hidden = true}) {}

void Bathroom::offerDrop(Tool& tool, OnTouchesLevel::Handling handling, Rect target, Callback dropped) {
  // Takes the place of any dragged callback in the handling. The tool is held by reference and has
  // to outlive the offer.
  handling.dragged = [&tool, target, dropped](Vec2) {
    if (tool.inHand->box().intersects(target)) dropped();
  };
  level.offer(tool, std::move(handling));
}

void Bathroom::offerWithBar(Tool& tool, OnTouchesLevel::Handling handling) {
  handling.returnEase = Ease::None;
  // The capture copies the caller's callback before the assignment replaces it, so it still runs,
  // after the bar is shown; an empty one is skipped.
  handling.picked = [this, picked = handling.picked] {
    progressBar.frame().show();
    if (picked) picked();
  };
  level.offer(tool, std::move(handling));
}

void Bathroom::putBarAway() {
  progressBar.frame().hide();
  progressBar.empty();
}

void Bathroom::GenralParticleSmall(Vec2 place) {
  level.burst(flowers, place);
  randomSound();
}

}  // namespace wrenfield::princess_bath
