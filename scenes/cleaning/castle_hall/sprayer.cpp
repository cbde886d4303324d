/*
 * Plays a spray run as one sequence of moves, whose last part stops the hiss, hides the mist and
 * sends the tool home.
 */
#include "scenes/cleaning/castle_hall/sprayer.h"

namespace wrenfield::castle_hall {

Sprayer::Sprayer(Hall& hall, const Kind& kind, Vec2 nozzle)
    : HallTool(hall, kind),
      mist(inHand->add<Emitter>("SPRAY.plist", nozzle, {.hidden = true})),
      level(hall.level) {}

// The course needs at least one point, since both front and subspan(1) rely on it.
void Sprayer::spray(std::span<const Vec2> course, Callback sprayed) {
  withdraw();
  hiss.loop("spray_vosk.mp3");
  mist->show();
  inHand->setPosition(course.front());

  std::vector<Action> run;
  for (const Vec2 point : course.subspan(1)) run.push_back(moveTo(1, point));
  run.push_back([this, sprayed] {
    hiss.stop();
    mist->hide();
    sprayed();
    flyBack(0, [this] { inHand->stopActions(); });
  });
  inHand->run(sequence(std::move(run)));
  level.praiseAfter(5);
}

}  // namespace wrenfield::castle_hall
