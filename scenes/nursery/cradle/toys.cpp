#include "scenes/nursery/cradle/toys.h"

#include <utility>

namespace wrenfield::cradle {
namespace {

constexpr int drumNumber = 4;
constexpr int helicopterNumber = 5;

Action hop(Vec2 place) { return moveTo(0.5, place); }

}  // namespace

Toys::Toys(NurseryLevel& level, Bedroom& room, RoomSound& roomSound)
    : level(level),
      roomSound(roomSound),
      toy(room.toy),
      drum(room.drum),
      flying(level.add<Sprite>("toy_1_Creadle.png", farAway)) {}

double Toys::give(Choice choice) {
  if (flight) endFlight();
  sound().stopEffects();
  bring(choice);
  switch (choice.number) {
    case helicopterNumber: fly(); return 4;
    case drumNumber: beatDrum(); return 1;
    default: rock(); return 1;
  }
}

void Toys::putAway() {
  toy->after(1, hide());
  drum->after(1, hide());
}

void Toys::bring(Choice choice) {
  constexpr Vec2 besideBaby{602, 335};
  const std::string picture = numbered("toy_%d_Creadle.png", choice.number);
  level.sendTrail(choice.place, besideBaby);
  flyCopy(*flying, picture, choice.place, besideBaby);
  drum->hide();
  toy->hide();
  toy->setPicture(picture);
  toy->setPosition(besideBaby);
  toy->after(flightSeconds, show());
}

void Toys::rock() { toy->run(rocking()); }

void Toys::beatDrum() {
  roomSound.loopInPlaceOfMusic("drumsound.mp3");
  drum->after(0.6, show());
  toy->after(0.6, hide());
}

void Toys::fly() {
  const auto turnRound = [this] {
    toy->setFlipped(!toy->isFlipped());
    toy->show();
  };
  roomSound.loopInPlaceOfMusic("toy_Helicopter_Quenby.mp3");
  flight = toy->after(
      1, sequence(hop({69, 441}), hop({-1000, 441}), turnRound, hop({40, 878}), hop({311, 774}),
                  hop({548, 852}), hop({1200, 852}), turnRound, hop({610, 342}), [this] { endFlight(); }));
}

void Toys::endFlight() {
  toy->stopAction(std::exchange(flight, 0));
  toy->setFlipped(false);
  roomSound.backToMusic();
}

}  // namespace wrenfield::cradle
