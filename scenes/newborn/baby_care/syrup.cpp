/*
 * Runs the two steps of the syrup bowl, which stays on the tray between them. In the first, a tap
 * on the empty bowl opens the medicine pop-up. serve() must then show the syrup and spoon before
 * feeding() starts, as that step shows neither itself. When two spoonfuls are eaten, takeAway()
 * clears the tray.
 */
#include "scenes/newborn/baby_care/syrup.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 bowlWaiting{-384, 124};
// The bowl's front is at depth 3, so the spoon is behind it at 2 and passes before it at 4.
constexpr SpoonFeeding::Places spoonPlaces{.inBowl = {214, 155},
                                           .depth = {.inVessel = 2, .carried = 4},
                                           .onSpoon = {36.3, 30.8},
                                           .swallowed = {19.5, 49.7},
                                           .atMouth = {451, 375},
                                           .arrow = {251, 215},
                                           .toMouth = {{286, 145}, {418, 339}}};

}  // namespace

Syrup::Syrup(Bedside& bed)
    : bed(bed),
      level(bed.level),
      bowlBack(level.add<Sprite>("bowl_back_babyCareVosk.png", bowlWaiting, {.scale = 0.7})),
      honey(level.add<Sprite>("honey_in_bowl_babyCareVosk.png", bowlWaiting, {.scale = 0.7, .hidden = true})),
      spoon(level, "spoon_2_babyCareVosk.png", "syrup_babyCareVosk.png", spoonPlaces, bed.mouth),
      bowlFront(level.add<Sprite>("bowl_front_babyCareVosk.png", bowlWaiting, {.z = 3, .scale = 0.7})) {}

// The honey moves even while hidden, so that it is already inside the bowl when serve() shows it.
void Syrup::moveBowl(Vec2 place) {
  for (Sprite* piece : {bowlBack, honey, bowlFront}) piece->run(slide(place));
}

Step Syrup::fetchingBowl(Layer& medicinePopUp) {
  // The pop-up is held by reference until the tap, so it must outlive the step.
  const auto tapped = [this, &medicinePopUp] {
    sound().play("button_touch.mp3");
    openPopUp(medicinePopUp);
    level.steps.moveOn(2);
  };
  return {.come = [this, tapped] {
    bed.tray.comeIn();
    moveBowl({166, 124});
    level.askForTap(bowlBack, {167, 187}, 1, tapped);
  }};
}

void Syrup::serve() {
  honey->show();
  spoon.tool.button->show();
}

Step Syrup::feeding() {
  const auto come = [this] {
    spoon.feed({.spoonfuls = 2,
                .arrowWait = 1,
                .eating = [this] { bed.smileFor(2); },
                .eaten =
                    [this] {
                      bed.laugh();
                      level.steps.finish(1.5);
                    }});
  };
  return {.come = come, .back = [this] { takeAway(); }, .comesQuietly = true};
}

void Syrup::takeAway() {
  bed.tray.takeAway(spoon.tool);
  moveBowl({-350, 124});
}

}  // namespace wrenfield::baby_care
