#include "scenes/nursery/cradle/bedroom.h"

namespace wrenfield::cradle {

Bedroom::Bedroom(Node& level)
    : background(level.add<Sprite>("bg_Creadle.png", screenCentre)),
      night(level.add<Sprite>("night_effect_Creadle.png", screenCentre, {.z = 1, .scale = 5, .opacity = 0})),
      lamp(level.add<Sprite>("lamp_on_Creadle.png", {44, 528})),
      cradleBack(level.add<Sprite>("craddle_1_back.png", {385, 416})),
      baby(level.add<Skeleton>("care_view_baby.json", {383, 78})),
      drum(level.add<Skeleton>("drum_toy.json", {617, 280}, {.hidden = true})),
      blanket(level.add<Sprite>("Blanket_Creadle.png", {372, 241})),
      toy(level.add<Sprite>("toy_5_Creadle.png", farAway)),
      cradleFront(level.add<Sprite>("craddle_1_front.png", {383, 135})) {
  baby->setTimeScale(0.3);
  setMood("sad");
  drum->setTimeScale(0.5);
  drum->play(1, "animation");
}

void Bedroom::prepareCradles() {
  if (!cradlesAhead.empty()) return;
  for (int number = 1; number <= cradleCount; ++number) {
    for (const char* part : {"craddle_%d_back.png", "craddle_%d_front.png"}) {
      cradlesAhead.push_back(stage().pictures.load(numbered(part, number)));
    }
  }
}

void Bedroom::changeCradle(int number) {
  cradleBack->setPicture(numbered("craddle_%d_back.png", number));
  cradleFront->setPicture(numbered("craddle_%d_front.png", number));
}

void Bedroom::switchLampOff() {
  lamp->setPicture("lamp_off_Creadle.png");
  night->run(fadeIn(0.5));
}

}  // namespace wrenfield::cradle
