#include "scenes/nursery/cradle/bedroom.h"

namespace wrenfield::cradle {
namespace {

constexpr const char* cradleBackPictures = "craddle_%d_back.png";
constexpr const char* cradleFrontPictures = "craddle_%d_front.png";

}  // namespace

Bedroom::Bedroom(Node& level)
    : background(level.add<Sprite>("bg_Creadle.png", screenCentre)),
      night(level.add<Sprite>("night_effect_Creadle.png", screenCentre, {.z = 1, .scale = 5, .opacity = 0})),
      lamp(level.add<Sprite>("lamp_on_Creadle.png", {44, 528})),
      cradleBack(level.add<Sprite>(numbered(cradleBackPictures, 1), {385, 416})),
      baby(level.add<Skeleton>("care_view_baby.json", {383, 78})),
      drum(level.add<Skeleton>("drum_toy.json", {617, 280}, {.hidden = true})),
      blanket(level.add<Sprite>("Blanket_Creadle.png", {372, 241})),
      toy(level.add<Sprite>("toy_5_Creadle.png", farAway)),
      cradleFront(level.add<Sprite>(numbered(cradleFrontPictures, 1), {383, 135})) {
  baby->setTimeScale(0.3);
  setMood("sad");
  drum->setTimeScale(0.5);
  drum->play(1, "animation");
}

void Bedroom::prepareCradles() {
  if (!cradlesAhead.empty()) return;
  for (int number = 1; number <= cradleCount; ++number) {
    for (const char* part : {cradleBackPictures, cradleFrontPictures}) {
      cradlesAhead.push_back(stage().pictures.load(numbered(part, number)));
    }
  }
}

void Bedroom::changeCradle(int number) {
  cradleBack->setPicture(numbered(cradleBackPictures, number));
  cradleFront->setPicture(numbered(cradleFrontPictures, number));
}

void Bedroom::switchLampOff() {
  lamp->setPicture("lamp_off_Creadle.png");
  night->run(fadeIn(0.5));
}

}  // namespace wrenfield::cradle
