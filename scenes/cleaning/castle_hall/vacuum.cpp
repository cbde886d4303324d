/*
 * Runs the vacuum step as a chain of timers: the body slides in, a tap sends it to the left edge,
 * and only then is the pipe shown and offered. Dirt does the rubbing, but against the hidden
 * nozzle zone and not the pipe itself.
 */
#include "scenes/cleaning/castle_hall/vacuum.h"

namespace wrenfield::castle_hall {
namespace {

constexpr Vec2 onFloor[] = {{187, 69}, {573, 270}, {595, 91}};
constexpr Dirt::Kind floorDust{"floor_dust_%d_castleView_Vosk.png", onFloor, depth::grime, "vacuum.mp3", 2.04};
constexpr Vec2 bodyPlace{586, 267};
constexpr Vec2 nozzleFromFinger{49, -164};

}  // namespace

Vacuum::Vacuum(Hall& hall)
    : hall(hall),
      level(hall.level),
      dust(hall, floorDust),
      body(level.add<Sprite>("vacuum_thumb_castleView_Vosk.png", {waitingX, bodyPlace.y})),
      pipe(level, level.add<Sprite>("vacuum_use_pipe_castleView_Vosk.png", {40, 282},
                                    {.z = 21, .anchor = {0.9, 0.7}, .hidden = true})),
      nozzle(hall.addZone(offStage)) {
  pipe.manner.restSeconds = restSeconds;
}

Step Vacuum::vacuuming() {
  const auto come = [this] {
    body->run(slide(bodyPlace));
    level.after(arrival, [this] { level.awaitTap(body, [this] { rollAside(); }); });
  };
  return {come, [this] { leave(); }};
}

void Vacuum::rollAside() {
  sound().play("button_touch.mp3");
  // The roll takes 2 s; the pipe shows at 2.1 s and takes touches from 2.3 s.
  body->run(moveTo(2, {0, bodyPlace.y}));
  level.after(2.1, [this] {
    level.GenralParticleLarge({81, 216});
    pipe.button->show();
  });
  level.praiseAfter(2.2);
  level.after(2.3, [this] { offerPipe(); });
}

void Vacuum::offerPipe() {
  ToolUse use = dust.cleaningWith(pipe, *nozzle);
  use.dragged = [this, suck = use.dragged](Vec2 finger) {
    // The nozzle has to move before suck tests it against the dust. A finger at (300, 400) puts it
    // at (349, 236).
    nozzle->setPosition(finger + nozzleFromFinger);
    suck(finger);
  };
  pipe.offer(std::move(use));
}

void Vacuum::leave() {
  // One offset for both keeps the pipe with the body as they leave; the body goes from x 0 to
  // -586.
  constexpr Vec2 away{-586, 0};
  body->run(slide(body->position() + away));
  pipe.slideTo(pipe.pickupPoint + away);
  hall.takeBarAway();
}

}  // namespace wrenfield::castle_hall
