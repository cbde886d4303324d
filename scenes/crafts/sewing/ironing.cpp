/*
 * Swaps the creased fabric for the plain one while the iron is dragged over it. Each drag step
 * that reaches the fabric adds to the progress, and the step that completes it puts the iron away
 * and calls done 3.2 s later. A release stops the sound and hides the progress.
 */
#include "scenes/crafts/sewing/ironing.h"

namespace wrenfield::sewing {
namespace {

// Shared by the tray picture and the hand picture, so that both are held at the same point.
constexpr Look heldByHandle{.anchor = {0.8, 0.7}};
constexpr double percentPerStroke = 0.6;

}  // namespace

Ironing::Ironing(Workroom& room, Callback done)
    : room(room),
      level(room.level),
      done(std::move(done)),
      iron{level, level.addWaiting("iron_panel.png", {114, 99.5}, heldByHandle),
           room.addHidden("iron.png", heldByHandle)} {}

void Ironing::bring() {
  room.toolIN(0.1, {&iron});
  level.after(1, [this] {
    level.handoneway1(trayToCloth);
    iron.offer({.picked = [this] { pick(); },
                .dragged = [this](Vec2 finger) { ironAt(finger); },
                .released = [this] { release(); }});
  });
}

void Ironing::pick() {
  level.handHide();
  level.workClip.loopPaused("powder.mp3");
  room.showProgress(0.3);
}

void Ironing::ironAt(Vec2 finger) {
  if (!room.reaches(finger, *room.fabricSquare)) return;
  // The plain cloth fades in faster than the creased one fades out, so that the fabric doesn't
  // seem to vanish in between.
  room.plainCloth->run(fadeIn(2));
  room.fabricSquare->run(fadeOut(3));
  if (!room.work(percentPerStroke)) return;

  room.particleTouch({379.2, 411.9});
  room.hideProgress(0.5);
  room.putAway(iron);
  level.after(3.2, done);
}

void Ironing::release() {
  level.workClip.stop();
  room.hideProgress(0.5);
}

}  // namespace wrenfield::sewing
