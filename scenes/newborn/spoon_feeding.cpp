#include "scenes/newborn/spoon_feeding.h"

namespace wrenfield {

SpoonFeeding::SpoonFeeding(ToolBackLevel& level, const std::string& spoonPicture,
                           const std::string& spoonfulPicture, const Places& places, const Node* mouth)
    : tool(level, level.add<Sprite>(spoonPicture, places.inBowl, {.z = places.depth.inVessel, .hidden = true})),
      spoonful(tool.button->add<Sprite>(spoonfulPicture, places.onSpoon, {.scale = 0})),
      level(level),
      places(places),
      mouth(mouth),
      carried(level, tool, places.depth) {}

void SpoonFeeding::feed(Meal newMeal) {
  meal = std::move(newMeal);
  spoonfulsLeft = meal.spoonfuls;
  askForDip(meal.arrowWait);
}

void SpoonFeeding::askForDip(double arrowWait) {
  level.askForTap(tool.button, places.arrow, arrowWait, [this] {
    scoop();
    if (meal.dipped) meal.dipped();
    level.after(2, [this] { offerToMouth(); });
  });
}

void SpoonFeeding::offerToMouth() {
  carried.offer({.target = mouth, .hint = places.toMouth, .hintWait = 0}, [this] { swallow(); });
}

void SpoonFeeding::scoop() {
  sound().play("button_touch.mp3");
  tool.button->run(dip([this] { spoonful->setScale(1); }));
}

void SpoonFeeding::swallow() {
  sound().play("drink_syrup.mp3");
  if (meal.eating) meal.eating();
  tool.withdraw();
  tool.button->setPosition(places.atMouth);
  spoonful->run(sequence(together(moveTo(1, places.swallowed), scaleTo(1, 0)), place(places.onSpoon)));
  carried.flyHome(1, [this] {
    if (spoonfulsLeft > 0) return askForDip(0);
    if (meal.emptied) meal.emptied();
  });

  level.after(1.2, [this] { level.GenralParticleSmall(mouth->position()); });
  level.praiseAfter(1.3);
  if (--spoonfulsLeft == 0 && meal.eaten) meal.eaten();
}

}  // namespace wrenfield
