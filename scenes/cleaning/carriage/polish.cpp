/*
 * Polishes the carriage with a spray. Each move of the finger over the body counts as a stroke; no
 * sprite fades here, so the bar alone decides when the task ends.
 */
#include "scenes/cleaning/carriage/polish.h"

namespace wrenfield::carriage_repair {
namespace {

constexpr CleaningToolKind sprayKind{
    .tool = {"spray1-btn_carriage.png", "spray1-use-1_carriage.png", {646, 168}},
    .percentPerStroke = 0.3921,
    .loopClip = "spray.mp3",
    .frames = "spray1-use-%d_carriage.png"};

}  // namespace

Polish::Polish(Workshop& shop, const Node& body) : shop(shop), body(body), spray(shop, sprayKind) {}

void Polish::apply(Callback done) {
  const auto work = [this](Vec2 finger) {
    if (shop.probeAt(finger).overlaps(body)) spray.countStroke();
  };
  spray.start(screenCentre, work, std::move(done));
}

}  // namespace wrenfield::carriage_repair
