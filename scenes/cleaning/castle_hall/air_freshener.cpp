/*
 * Offers the can and, once it is dragged onto the sofa, lets it spray the room by itself. The ring
 * marks the sofa while the can is in the hand, and goes on a release or when the run starts.
 */
#include "scenes/cleaning/castle_hall/air_freshener.h"

namespace wrenfield::castle_hall {
namespace {

constexpr HallTool::Kind freshener{
    "thumb_air_freshener_spray_castleView_Vosk.png", "use_air_freshener_spray_castleView_Vosk.png", {620, 142}};
constexpr Vec2 nozzle{12.8, 134.3};
constexpr Vec2 scentFromNozzle{-138, -20.7};
constexpr Vec2 onSofa{394, 555};
// The can starts at the first point and takes a second for each of the other five, so a run lasts
// 5 s.
constexpr Vec2 course[] = {{256, 909}, {706, 791}, {274, 522}, {722, 363}, {236, 161}, {667, 100}};

}  // namespace

AirFreshener::AirFreshener(Hall& hall) : hall(hall), can(hall, freshener, nozzle), ring(hall.addRing()) {
  // A child of the mist, so it moves and shows with it.
  can.mist->add<Emitter>("startBlink.plist", scentFromNozzle, {.scale = 0.4});
}

Step AirFreshener::freshening() {
  const auto come = [this] {
    can.comeIn();
    can.offer({.picked = [this] { ring.RingIndicatorCome(onSofa); },
               .dragged = [this](Vec2) { aim(); },
               .released = [this] { ring.RingIndicatorHide(); }});
  };
  return {come, [this] { can.leave(); }};
}

void AirFreshener::aim() {
  if (!can.overlaps(*hall.sofa)) return;
  ring.RingIndicatorHide();
  can.spray(course, [this] { hall.level.GenralParticleSmall(screenCentre); });
  hall.level.steps.finish(6);
}

}  // namespace wrenfield::castle_hall
