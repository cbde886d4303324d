/*
 * Holds what the work on the card shares: the background, the strip under the options, the sparkle
 * trail, one touch lock and the way a tool comes in.
 */
#include "scenes/crafts/card/desk.h"

#include "scenes/common/tool_hint.h"

namespace wrenfield::card {
namespace {

constexpr Vec2 stripPlace{385, 79};
// Its global z lifts it over the front of the envelope, which would hide it whole.
constexpr Burst touchBurst{
    .file = "okicon.plist", .clip = "mini_particles.mp3", .seconds = 0.5, .z = 15, .globalZ = 2};

}  // namespace

Desk::Desk(ToolInLevel& level) : level(level) {
  level.add<Sprite>("card_Bg.png", screenCentre);
  optionStrip = level.add<Sprite>("popup_panel_Play.png", stripPlace + parked);
  trailParticle = level.add<Emitter>("doneParticles.plist", {356, 426}, {.z = 1, .globalZ = 8, .hidden = true});
}

void Desk::lock(double seconds) {
  touchLock = true;
  // All locks share one flag: when a lock of 1 s follows one of 0.6 s, as at the press of a tab,
  // the desk opens after 0.6 s.
  level.after(seconds, [this] { touchLock = false; });
}

void Desk::showStrip() { optionStrip->setPosition(stripPlace); }

void Desk::parkStrip() { optionStrip->setPosition(stripPlace + parked); }

void Desk::trail(Vec2 from, Vec2 to) {
  // Ends an earlier trail, whose last hide() would cut this one short.
  trailParticle->stopActions();
  trailParticle->setPosition(from);
  trailParticle->restart();
  trailParticle->run(sequence(show(), moveTo(0.5, to), hide()));
}

void Desk::particleTouch(Vec2 place) { level.burst(touchBurst, place); }

void Desk::toolIN(Tool& tool, HintPath hint, ToolUse use) {
  constexpr double wait = 0.6;
  level.toolIN({&tool}, wait);
  // The tool is offered now, and the hint follows after 0.6 + 0.5 = 1.1 s.
  offerWithHint(tool, {level.hand, hint}, wait + deskStyle.arrivalSeconds, std::move(use));
}

}  // namespace wrenfield::card
