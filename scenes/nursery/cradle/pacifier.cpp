#include "scenes/nursery/cradle/pacifier.h"

namespace wrenfield::cradle {

void Pacifier::give(Choice choice) {
  constexpr Vec2 mouth{386, 412};
  const std::string picture = numbered("pacifier_use_%d.png", choice.number);
  level.sendTrail(choice.place, mouth);
  flyCopy(*flying, picture, choice.place, mouth);
  worn->setPicture(picture);
  worn->hide();
  worn->after(flightSeconds, sequence(place(mouth), show()));
}

void Pacifier::putAway() { worn->after(0.6, hide()); }

}  // namespace wrenfield::cradle
