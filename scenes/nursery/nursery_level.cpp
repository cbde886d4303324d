#include "scenes/nursery/nursery_level.h"

#include "scenes/common/praise.h"

namespace wrenfield {
namespace {

constexpr Burst trail{.file = "doneParticles_Quenby.plist", .seconds = 0.8, .z = 1};

Action flightTo(Vec2 place) { return sequence(show(), moveTo(flightSeconds, place), hide()); }

}  // namespace

NurseryLevel::NurseryLevel(const char* handPicture)
    : Level({"touch_.mp3", "tool_fly_back copy.mp3"}), hand(*this, handPicture, {.z = 10, .scale = 0.7}) {
  preloadPraise(praise::gentle);
}

void NurseryLevel::pulseHandAt(Vec2 spot, double wait) {
  after(wait, [this, spot] { Handeffect(spot); });
}

void NurseryLevel::Handeffect(Vec2 spot) {
  hand.sprite().run(sequence(place(spot), engine::show(), pulse(0.8, 0.8, 0.7)));
}

void NurseryLevel::randomSound() { wrenfield::randomSound(praise::gentle); }

void NurseryLevel::praiseChoice(double wait) {
  after(wait, [this] {
    GenralParticleLarge({368, 528});
    randomSound();
  });
}

void NurseryLevel::sendTrail(Vec2 from, Vec2 to) { burst(trail, from)->run(flightTo(to)); }

void flyCopy(Sprite& copy, const std::string& picture, Vec2 from, Vec2 to) {
  copy.stopActions();
  copy.setPicture(picture);
  copy.setPosition(from);
  copy.run(flightTo(to));
}

}  // namespace wrenfield
