/*
 * Builds the pictures and helpers that the sewing tasks share. The cloth stages start out
 * invisible, by zero scale, zero opacity or hiding, and the tasks bring them in and out; the tray,
 * the probe and the bar are reached through the methods.
 */
#include "scenes/crafts/sewing/workroom.h"

namespace wrenfield::sewing {
namespace {

constexpr Vec2 dressCentre{361.2, 387.6};
constexpr Vec2 barPlace{703.2, 739.2};
constexpr Vec2 barToWings{500, 0};
constexpr Burst hearts{"okicon.plist", "mini_particles.mp3", 0.5, 2, 15};

}  // namespace

Workroom::Workroom(ToolInLevel& level, const Dress& dress)
    : level(level),
      dress(dress),
      plainCloth(level.add<Sprite>(dress.picture("plain_cloth_%d.png"), clothCentre, {.opacity = 0})),
      fabricSquare(level.add<Sprite>(dress.picture("sequre%d.png"), clothCentre, {.scale = 0})),
      outlineDrawing(level.add<Sprite>(dress.picture("Line_cloth_%d.png"), dressCentre, {.hidden = true})),
      stitchedCloth(level.add<Sprite>(dress.picture("stiches_cloth%d.png"), dressCentre, {.scale = 0})),
      cutCloth(level.add<Sprite>(dress.picture("color_cloth%d.png"), dressCentre, {.scale = 0})),
      finishedDress(level.add<Sprite>(dress.picture("Dress%d.png"), dressCentre, {.scale = 0})),
      toolTray(level.addWaiting("tray_Vosk.png", {141, 73})),
      hitProbe(addHidden("CloseNormal.png")),
      progressBar(level, barPlace + barToWings, {.z = 2}) {}

// The constructor's initialiser list already calls this, so it may use `level`, which is
// initialised first, but not the members further down.
Sprite* Workroom::addHidden(const std::string& file, Look look) {
  look.hidden = true;
  return level.add<Sprite>(file, clothCentre, look);
}

void Workroom::toolIN(double wait, std::vector<ToolInLevel::Thing> things) {
  things.emplace_back(toolTray);
  level.toolIN(things, wait);
}

void Workroom::toolOUT(double wait, std::vector<ToolInLevel::Thing> things) {
  things.emplace_back(toolTray);
  level.toolOUT(things, wait);
}

void Workroom::putAway(Tool& tool) {
  tool.withdraw();
  tool.manner.flyBackClip = nullptr;
  // The callback refers to `tool`, which must therefore outlive its flight.
  tool.flyBack(0, [this, &tool] { toolOUT(0.1, {&tool}); });
}

bool Workroom::reaches(Vec2 tip, const Node& target) {
  // The probe's whole box is tested, so its size decides how near counts as a touch.
  hitProbe->setPosition(tip);
  return hitProbe->overlaps(target);
}

// The moves are relative: 1203.2 - 500 = 703.2. A second show without a hide between would carry
// the bar on to 203.2.
void Workroom::showProgress(double seconds) { progressBar.frame().run(moveBy(seconds, -barToWings)); }

void Workroom::hideProgress(double seconds) { progressBar.frame().run(moveBy(seconds, barToWings)); }

bool Workroom::work(double percent) {
  level.workClip.resume();
  progressBar.add(percent);
  if (!progressBar.isFull()) return false;
  level.workClip.stop();
  // The bar stays full for 0.2 s, so no further stroke should come before it empties.
  level.after(0.2, [this] { progressBar.empty(); });
  return true;
}

void Workroom::particleTouch(Vec2 place) { level.praisedBurst(hearts, place); }

}  // namespace wrenfield::sewing
