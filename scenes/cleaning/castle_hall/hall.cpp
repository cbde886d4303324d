/*
 * Builds the hall's scenery and hands out rings, hit zones and tools. The bar and the tray start
 * off the right edge at x 1200, and the steps bring them in.
 */
#include "scenes/cleaning/castle_hall/hall.h"

namespace wrenfield::castle_hall {
namespace {

constexpr Vec2 trayPlace{616, 80};
constexpr const char* ringPicture = "Ring_Indicator_Vosk_White.png";

}  // namespace

Hall::Hall(ToolBackLevel& level)
    : level(level),
      background(level.add<Sprite>("castle_hall_bg_1_castleView_Vosk.png", screenCentre, {.z = depth::walls})),
      sofa(level.add<Sprite>("sofa_castleView_Vosk.png", {245, 490}, {.z = depth::sofa})),
      bar(level, {waitingX, 512}),
      tray(level, trayPlace, waitingX) {
  level.add<Sprite>("table_castleView_Vosk.png", {245, 278}, {.z = depth::table});
}

TargetRing Hall::addRing() { return TargetRing(level, ringPicture, {.z = 20}); }

// At scale 3 the ring's picture gives a box of 300 by 300.
Sprite* Hall::addZone(Vec2 place, double scale) {
  return level.add<Sprite>(ringPicture, place, {.scale = scale, .hidden = true});
}

// The base is built before the tray and place members, so it has to read them from the hall and
// the kind.
HallTool::HallTool(Hall& hall, const Kind& kind)
    : Tool{hall.level, hall.level.add<Sprite>(kind.onTray, hall.tray.waiting(kind.place)),
           hall.level.add<Sprite>(kind.inHand, offStage, {.hidden = true})},
      tray(hall.tray),
      place(kind.place) {
  manner.restSeconds = restSeconds;
}

}  // namespace wrenfield::castle_hall
