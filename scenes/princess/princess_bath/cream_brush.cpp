/*
 * Paints cream onto the zones of the bathroom with a dragged brush, then starts a clock while it
 * dries. Each drag rubs at whatever zones the bristles touch, and a finished zone sends the brush
 * back before it is offered again. The opacity of the zones is the only record of progress, and
 * once all are opaque the step ends.
 */
#include "scenes/princess/princess_bath/cream_brush.h"

namespace wrenfield::princess_bath {
namespace {

constexpr HintPath brushToShoulders{{717, 204}, {433, 423}};
constexpr Vec2 bowlPlace{630, 122};
constexpr Vec2 waiting = parked({629, 125}, rightWing);
constexpr Vec2 bristlesFromFinger{-30, -20};

}  // namespace

CreamBrush::CreamBrush(Bathroom& room)
    : room(room),
      level(room.level),
      creamBowlButton(level.add<Sprite>("cream_bowl_bath.png", waiting)),
      brush(level, level.add<Sprite>("use_brush_bath.png", waiting)),
      clock(level, 1) {}

Step CreamBrush::painting() {
  return {.come = [this] { bring(); }, .back = [this] { takeAway(); }};
}

void CreamBrush::bring() {
  room.toolTray.bring();
  room.toolTray.bring(brush, {675, 164});
  creamBowlButton->run(comeIn(bowlPlace, rightWing));
  room.offerWithBar(brush, {.hint = brushToShoulders,
                            .clip = "ZR_cotton_rub.mp3",
                            .dragged = [this](Vec2 finger) { paint(finger); }});
}

void CreamBrush::paint(Vec2 finger) {
  // The bristles lie left of and below the finger: a finger at {433, 423} paints at {403, 403}.
  const Sprite& bristles = level.probeAt(finger + bristlesFromFinger);
  for (Sprite* zone : room.creamZones) {
    const Stroke stroke = rubIn(*zone, bristles, 1, 250);
    if (stroke == Stroke::Missed) continue;
    level.workClip.resume();
    room.progressBar.add(0.0816);
    if (stroke == Stroke::Finished) finishZone(*zone);
  }
  // finishZone has withdrawn the brush by now; another drag with every zone opaque would start the
  // drying a second time.
  if (isAllPainted()) letDry();
}

void CreamBrush::finishZone(const Sprite& zone) {
  level.workClip.stop();
  brush.withdraw();
  brush.flyBack();
  // The zone is captured by reference, which holds because the sprites belong to the room and not
  // to this call.
  level.after(0.6, [this, &zone] {
    room.GenralParticleSmall(zone.position());
    if (!isAllPainted()) brush.offerAgain();
  });
}

bool CreamBrush::isAllPainted() const {
  return std::ranges::all_of(room.creamZones, [](const Sprite* zone) { return zone->opacity() == 255; });
}

void CreamBrush::letDry() {
  room.putBarAway();
  level.after(1, [] { randomSound(); });
  level.after(1.5, [this] {
    clock.updates();
    level.steps.finish(6);
  });
}

void CreamBrush::takeAway() {
  room.toolTray.takeAway();
  room.toolTray.takeAway(brush);
  creamBowlButton->run(goOut(bowlPlace, rightWing));
}

}  // namespace wrenfield::princess_bath
