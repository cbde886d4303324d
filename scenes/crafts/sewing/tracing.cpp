/*
 * Turns drags of the marker into a closed outline. `dotIndex` and `lineIsOpen` hold the progress:
 * touching the current dot opens a line, a rubber band follows the tip, and touching the next dot
 * fixes the line and moves on. From the last dot the target is the first again, which finishes the
 * task. The dress's outline must have at least one dot, because the first and last are used
 * directly.
 */
#include "scenes/crafts/sewing/tracing.h"

#include "engine/platform/log.h"

namespace wrenfield::sewing {
namespace {

constexpr Vec2 fingerToTip{-53, -72};
constexpr double lineRadius = 3;

void calm(Node& dot) {
  dot.stopActions();
  dot.setScale(1);
}

void beckon(Node& dot) {
  // Drags at the last dot call this again and again; the idle test keeps the pulses from piling
  // up.
  if (dot.isIdle()) dot.run(forever(scaleTo(0.2, 1.5), scaleTo(0.2, 1)));
}

}  // namespace

Tracing::Tracing(Workroom& room, Callback done)
    : room(room),
      level(room.level),
      done(std::move(done)),
      marker{level, level.addWaiting("marker_panel.png", {142.8, 73.9}), room.addHidden("deco_marker.png")},
      outlineLines(level.add(std::make_unique<Lines>())),
      rubberBand(level.add(std::make_unique<Lines>())) {
  for (const Vec2 place : room.dress.outline) {
    dots.push_back(level.add<Sprite>("whitedot.png", place, {.z = 10, .hidden = true}));
  }
}

void Tracing::bring() {
  room.toolIN(0.1, {&marker});
  level.after(1.1, [this] {
    for (Sprite* dot : dots) dot->show();
  });
  level.after(1, [this] {
    level.handoneway1(trayToCloth);
    marker.offer(
        {.picked = [this] { pick(); }, .dragged = [this](Vec2 finger) { Tool1_Action(finger + fingerToTip); }});
  });
}

void Tracing::pick() {
  level.handHide();
  beckon(*dots.front());
}

void Tracing::Tool1_Action(Vec2 tip) {
  if (!lineIsOpen && room.reaches(tip, *dots[dotIndex])) openLine();
  if (lineIsOpen) {
    rubberBand->clear();
    rubberBand->addSegment(dots[dotIndex]->position(), tip, lineRadius);
  }
  if (isAtLastDot()) {
    beckon(*dots.front());
    if (room.reaches(tip, *dots.front())) closeOutline();
  } else if (lineIsOpen && room.reaches(tip, *dots[dotIndex + 1])) {
    joinNextDot();
  }
}

void Tracing::openLine() {
  lineIsOpen = true;
  // From the first touched dot on, lifting the finger doesn't drop the marker, so the outline can
  // be drawn in several strokes.
  level.keepInHand(&marker);
  calm(*dots[dotIndex]);
  if (!isAtLastDot()) beckon(*dots[dotIndex + 1]);
}

void Tracing::joinNextDot() {
  // The increment comes after the read: going from dot 2 to dot 3, `from` is `dots[2]` and the new
  // line ends at `dots[3]`.
  Sprite& from = *dots[dotIndex++];
  lineIsOpen = false;
  sound().play("put_sfx.mp3");
  from.setPicture("selectedDot.png");
  rubberBand->clear();
  outlineLines->addSegment(from.position(), dots[dotIndex]->position(), lineRadius);
  logDebug("sewing", "no1 " + std::to_string(dotIndex + 1));
}

void Tracing::closeOutline() {
  marker.withdraw();
  sound().play("put_sfx.mp3");
  dots.back()->setPicture("selectedDot.png");
  for (Sprite* dot : dots) {
    calm(*dot);
    dot->run(fadeOut(0.2));
  }
  outlineLines->clear();
  rubberBand->clear();
  room.outlineDrawing->show();

  // The flight ends at 0.5 + 0.5 = 1 s, when the button takes over for the way out.
  marker.inHand->after(0.5, sequence(moveTo(0.5, clothCentre, Ease::BackOut), hide()));
  level.after(1, [this] {
    marker.button->show();
    room.toolOUT(0.3, {&marker});
    room.staPartical(outlineSparklePlace);
  });
  level.after(2, done);
}

}  // namespace wrenfield::sewing
