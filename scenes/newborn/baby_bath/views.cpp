#include "scenes/newborn/baby_bath/views.h"

namespace wrenfield::baby_bath {
namespace {

constexpr Vec2 nextButtonPlace{499, 956};
constexpr const char* massageTable = "princess-baby-massage-bg_vosk.png";
constexpr const char* babyOnTable = "massage_view_baby.json";

ToolBackLevel& withBabyOnTable(ToolBackLevel& level) {
  level.add<Sprite>(massageTable, screenCentre);
  addBaby(level, babyOnTable, {406, 48});
  return level;
}

}  // namespace

BathView::BathView(ToolBackLevel& level, Callback leave) : level(level) {
  // The panel's Next button comes to lie on this one. A tap reaches both, and this scene is gone before Next
  // acts.
  auto* massageButton = level.add<Sprite>("next.png", {-705, nextButtonPlace.y});
  massageButton->run(pulse(1.1));
  level.awaitTap(massageButton, std::move(leave));
  const auto showButton = [this, &level, massageButton] {
    // Decoded while the button waits, so that the massage's first frame need not wait for them.
    massageAhead = {stage().pictures.load(massageTable),
                    stage().pictures.load(std::filesystem::path(babyOnTable).replace_extension(".png"))};
    massageButton->setPosition(nextButtonPlace);
    level.steps.moveOn(1);
  };

  level.steps.add(tub.filling());
  level.steps.add(gel.squirting());
  level.steps.add(washing.soaping());
  level.steps.add(washing.rinsing());
  level.steps.add(washing.drying());
  level.steps.add({.come = showButton, .comesQuietly = true});
  level.steps.start(0);
}

MassageView::MassageView(ToolBackLevel& level) : level(withBabyOnTable(level)) {
  auto* slider = level.add(std::make_unique<MassageSlider>(level, bar));
  level.steps.add(cream.squeezing());
  level.steps.add(slider->massaging(MassageSlider::body, cream.layer, 0));
  level.steps.add(headOil.pouring());
  level.steps.add(slider->massaging(MassageSlider::head, headOil.layer, 1));

  level.steps.add(stove.lighting());
  level.steps.add(stove.placingBowl());
  level.steps.add(sesameOil.pouring());
  level.steps.add(fenugreek.tipping());
  level.steps.add(powder.tipping());
  level.steps.add(spoon.stirring());
  level.steps.add(stove.turningOff());

  level.steps.add(herbalOil.pouring());
  level.steps.add(slider->massaging(MassageSlider::body, herbalOil.layer, 1));
  level.steps.start(1.5);
}

}  // namespace wrenfield::baby_bath
