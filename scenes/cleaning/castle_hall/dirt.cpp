/*
 * Fades a set of dirt spots under a tool's head. cleaningWith hands out the callbacks: a pick
 * brings the bar and the rings, a drag rubs, a release ends noise and foam, and the drag that
 * leaves no spot visible ends the step. Progress is kept only in the opacity of the sprites and in
 * the bar.
 */
#include "scenes/cleaning/castle_hall/dirt.h"

namespace wrenfield::castle_hall {
namespace {

// A spot goes from 255 down to this by 1 per stroke, which makes its 240 strokes.
constexpr int faintest = 15;
/// For a single spot; several share it.
constexpr double percentPerStroke = 0.408;

}  // namespace

Dirt::Dirt(Hall& hall, const Kind& kind)
    : hall(hall), level(hall.level), kind(kind), noise(level, kind.rubClip, kind.clipSeconds) {
  for (int number = 1; const Vec2 place : kind.places) {
    spots.push_back(
        {level.add<Sprite>(numbered(kind.pictures, number++), place, {.z = kind.z}), hall.addRing()});
  }
}

ToolUse Dirt::cleaningWith(Tool& tool, const Node& head, Node* toolsFoam) {
  foam = toolsFoam;
  // The tool and the head are held by reference and must outlive the returned callbacks.
  const auto dragged = [this, &tool, &head](Vec2) {
    for (Spot& spot : spots) rub(spot, head);
    if (std::ranges::all_of(spots, &Spot::isClean)) finish(tool);
  };
  return {.picked = [this] { begin(); }, .dragged = dragged, .released = [this] { stop(); }};
}

void Dirt::begin() {
  hall.bringBar();
  for (Spot& spot : spots) {
    if (!spot.isClean()) spot.ring.RingIndicatorCome(spot.sprite->position());
  }
}

void Dirt::rub(Spot& spot, const Node& head) {
  const Stroke stroke = rubAway(*spot.sprite, head, 1, faintest);
  if (stroke == Stroke::Missed) return;
  spot.ring.RingIndicatorHide();
  makeNoise();
  hall.bar.add(percentPerStroke / spots.size());
  if (stroke != Stroke::Finished) return;

  level.GenralParticleSmall(spot.sprite->position());
  level.praiseAfter(0.1);
}

void Dirt::makeNoise() {
  if (noise.keepPlaying() && foam) foam->show();
}

void Dirt::stop() {
  noise.stop();
  if (foam) foam->hide();
  for (Spot& spot : spots) spot.ring.RingIndicatorHide();
}

void Dirt::finish(Tool& tool) {
  stop();
  hall.bar.fill();
  tool.withdraw();
  tool.flyBack();
  level.steps.finish(1);
}

}  // namespace wrenfield::castle_hall
