#include "scenes/newborn/baby_care/syrup.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 bowlWaiting{-384, 124};
constexpr Vec2 onSpoon{36.3, 30.8};
constexpr Vec2 overSpoon{251, 215};
constexpr HintPath spoonToMouth{{286, 145}, {418, 339}};
constexpr int inBowl = 2;
constexpr int beforeBowl = 4;

}  // namespace

Syrup::Syrup(Bedside& bed)
    : bed(bed),
      level(bed.level),
      bowlBack(level.add<Sprite>("bowl_back_babyCareVosk.png", bowlWaiting, {.scale = 0.7})),
      honey(level.add<Sprite>("honey_in_bowl_babyCareVosk.png", bowlWaiting, {.scale = 0.7, .hidden = true})),
      spoon(level, level.add<Sprite>("spoon_2_babyCareVosk.png", {214, 155}, {.z = inBowl, .hidden = true})),
      spoonful(spoon.button->add<Sprite>("syrup_babyCareVosk.png", onSpoon, {.scale = 0})),
      bowlFront(level.add<Sprite>("bowl_front_babyCareVosk.png", bowlWaiting, {.z = 3, .scale = 0.7})) {}

void Syrup::moveBowl(Vec2 place) {
  for (Sprite* piece : {bowlBack, honey, bowlFront}) piece->run(slide(place));
}

Step Syrup::fetchingBowl(Layer& medicinePopUp) {
  const auto tapped = [this, &medicinePopUp] {
    sound().play("button_touch.mp3");
    openPopUp(medicinePopUp);
    level.steps.moveOn(2);
  };
  return {.come = [this, tapped] {
    bed.bringTray();
    moveBowl({166, 124});
    level.askForTap(bowlBack, {167, 187}, 1, tapped);
  }};
}

void Syrup::serve() {
  honey->show();
  spoon.button->show();
}

Step Syrup::feeding() {
  return {.come = [this] { askForDip(1); }, .back = [this] { takeAway(); }, .comesQuietly = true};
}

void Syrup::askForDip(double arrowWait) {
  level.askForTap(spoon.button, overSpoon, arrowWait, [this] { dipSpoon(); });
}

void Syrup::dipSpoon() {
  sound().play("button_touch.mp3");
  spoon.button->run(dip([this] { spoonful->setScale(1); }));
  level.after(2, [this] { offerSpoon(); });
}

void Syrup::offerSpoon() {
  const auto dragged = [this](Vec2) {
    spoon.button->setZ(beforeBowl);
    if (spoon.overlaps(*bed.mouth)) feed();
  };
  const auto released = [this] { spoon.flyBack(0, [this] { spoon.button->setZ(inBowl); }); };
  level.offer(spoon, spoonToMouth, 0, {.dragged = dragged, .released = released});
}

void Syrup::feed() {
  const bool last = ++spoonfulsFed == 2;
  sound().play("drink_syrup.mp3");
  spoon.withdraw();
  spoon.button->setPosition({451, 375});
  spoonful->run(sequence(together(moveTo(1, {19.5, 49.7}), scaleTo(1, 0)), place(onSpoon)));
  spoon.flyBack(1, [this, last] {
    spoon.button->setZ(inBowl);
    if (!last) askForDip(0);
  });

  bed.smileFor(2);
  level.after(1.2, [this] { level.GenralParticleSmall(bed.mouth->position()); });
  level.praiseAfter(1.3);
  if (!last) return;
  bed.laugh();
  level.steps.finish(1.5);
}

void Syrup::takeAway() {
  bed.takeAwayWithTray(spoon);
  moveBowl({-350, 124});
}

}  // namespace wrenfield::baby_care
