#include "scenes/newborn/baby_bath/room.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 trayPlace{616, 80};

}  // namespace

void addBaby(Node& level, const std::string& file, Vec2 place) {
  auto* baby = level.add<Skeleton>(file, place);
  baby->setTimeScale(0.4);
  baby->play(1, "normal");
}

Tray::Tray(Node& level) : tray(level.add<Sprite>("tray_Vosk.png", parked(trayPlace))) {}

void Tray::bring(Tool& tool, Vec2 place) {
  tray->stopActions();
  tray->run(slide(trayPlace));
  tool.slideTo(place);
}

void Tray::takeAway(Tool& tool) {
  tray->stopActions();
  tray->run(slide(parked(trayPlace)));
  park(tool);
}

bool countStroke(ProgressBar& bar) {
  bar.add(0.408);
  if (bar.percentage() >= 97) bar.fill();
  return bar.isFull();
}

}  // namespace wrenfield::baby_bath
