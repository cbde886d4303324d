/*
 * Wets the fabric while the bottle is dragged over it. pick() starts the sound and the loops,
 * sprayAt() adds progress for each step whose mist reaches the fabric, and the step that completes
 * it puts the bottle away and calls done 2.7 s later. Finishing and letting go both pass through
 * settle().
 */
#include "scenes/crafts/sewing/spraying.h"

namespace wrenfield::sewing {
namespace {

// The mist is tested against the fabric and not the finger: a finger at {400, 300} sprays at {335,
// 386}.
constexpr Vec2 fingerToMist{-65, 86};
constexpr double percentPerStroke = 0.4048;

}  // namespace

Spraying::Spraying(Workroom& room, Callback done)
    : room(room),
      level(room.level),
      done(std::move(done)),
      spray{level, level.addWaiting("dress_deco_spray1.png", {136, 136}, {.scale = 0.9})},
      spraySparkle(spray.button->add<Sprite>("spray_sparkal.png", {-76, 209}, {.hidden = true})) {}

void Spraying::bring() {
  room.toolIN(0.5, {&spray});
  level.after(1.5, [this] {
    level.handoneway1(trayToCloth);
    spray.offer({.picked = [this] { pick(); },
                 .dragged = [this](Vec2 finger) { sprayAt(finger); },
                 .released = [this] { release(); }});
  });
}

void Spraying::pick() {
  level.handHide();
  level.workClip.loopPaused("spray.mp3");
  room.showProgress(0.5);
  room.fabricSquare->run(forever(scaleTo(0.1, 0.96), scaleTo(0.1, 1), delay(1)));
  spray.inHand->setScale(1);
  // The sparkle moves from now on but stays hidden until sprayAt() reaches the fabric.
  spraySparkle->run(forever(scaleTo(0.2, {1, 0.7}), scaleTo(0.2, 1)));
}

void Spraying::sprayAt(Vec2 finger) {
  if (!room.reaches(finger + fingerToMist, *room.fabricSquare)) return;
  spraySparkle->show();
  if (!squeezing) {
    squeezing = spray.inHand->run(forever(animate({"dress_deco_spray1.png", "dress_deco_spray2.png"}, 0.5)));
  }
  if (!room.work(percentPerStroke)) return;

  settle();
  room.particleTouch({335, 393});
  room.hideProgress(0.3);
  room.putAway(spray);
  level.after(2.7, done);
}

void Spraying::release() {
  settle();
  level.workClip.stop();
  room.hideProgress(0.5);
  level.after(0.5, [this] {
    spray.inHand->stopAction(squeezing);
    spray.inHand->setPicture("dress_deco_spray1.png");
  });
}

void Spraying::settle() {
  room.fabricSquare->stopActions();
  // The pulse from pick() can be stopped at any scale from 0.96 to 1.
  room.fabricSquare->setScale(1);
  spraySparkle->stopActions();
  spraySparkle->hide();
}

}  // namespace wrenfield::sewing
