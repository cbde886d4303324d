#include "scenes/newborn/baby_eating/puree_bowl.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 bowlPlace{412, 259};
constexpr Vec2 onSpoon{45.5, 39.2};
constexpr HintPath spoonToMouth{{554, 297}, {453, 374}};
constexpr int inBowl = 2;
constexpr int beforeBowl = 4;

}  // namespace

PureeBowl::PureeBowl(Kitchen& kitchen, HighChair& chair)
    : kitchen(kitchen),
      level(kitchen.level),
      chair(chair),
      back(level.add<Sprite>("bowl_back_babyEatingVosk.png", bowlPlace, {.hidden = true})),
      contents(level.add<Sprite>(apple.inBowl, bowlPlace, {.hidden = true})),
      spoon(level, level.add<Sprite>("spoon_babyEatingVosk.png", {466, 297}, {.z = inBowl, .hidden = true})),
      spoonful(spoon.button->add<Sprite>(apple.onSpoon, onSpoon, {.scale = 0})),
      front(level.add<Sprite>("bowl_front_babyEatingVosk.png", bowlPlace, {.z = 3, .hidden = true})) {}

Step PureeBowl::feeding(const Puree& puree, Callback wiped) {
  const auto come = [this, puree, wiped] {
    served = puree;
    afterWipe = wiped;
    serve();
  };
  return {.come = come, .comesQuietly = true};
}

void PureeBowl::serve() {
  spoonfulsLeft = 2;
  contents->setPicture(served.inBowl);
  spoonful->setPicture(served.onSpoon);
  showAll({back, contents, spoon.button, front});
  askForDip(served.arrowWait);
}

void PureeBowl::askForDip(double arrowWait) {
  level.askForTap(spoon.button, spoonToMouth.from, arrowWait, [this] {
    dipSpoon();
    level.after(2, [this] { offerSpoon(); });
  });
}

void PureeBowl::dipSpoon() {
  sound().play("button_touch.mp3");
  spoon.button->run(dip([this] { spoonful->setScale(1); }));
  level.after(1.5, [this] { level.GenralParticleSmall({417, 279}); });
  level.praiseAfter(1.6);
}

void PureeBowl::offerSpoon() {
  level.offer(spoon, spoonToMouth, 0,
              {.dragged =
                   [this](Vec2) {
                     spoon.button->setZ(beforeBowl);
                     if (spoon.overlaps(*chair.mouthTarget())) feed();
                   },
               .released = [this] { spoon.flyBack(0, [this] { spoon.button->setZ(inBowl); }); }});
}

void PureeBowl::feed() {
  sound().play("drink_syrup.mp3");
  chair.eatFor(1, served.colour);
  spoon.withdraw();
  spoon.button->setPosition({487, 429});
  spoonful->run(sequence(together(moveTo(1, {29.9, 49.1}), scaleTo(1, 0)), place(onSpoon)));
  spoon.flyBack(1, [this] {
    spoon.button->setZ(inBowl);
    if (spoonfulsLeft > 0) return askForDip(0);
    if (served.dipsOnceMore) level.awaitTap(spoon.button, [this] { dipSpoon(); });
  });

  level.after(1.2, [this] { level.GenralParticleSmall(chair.mouthTarget()->position()); });
  level.praiseAfter(1.3);
  if (--spoonfulsLeft == 0) endMeal();
}

void PureeBowl::endMeal() {
  sound().play("babyhappysound2.mp3");
  kitchen.changeUnderFlash(2.5, [this] { clearAway(); });
  chair.offerTissue(3.5, afterWipe);
}

void PureeBowl::clearAway() {
  level.forgetTap(spoon.button);
  hideAll({back, contents, spoon.button, front});
}

}  // namespace wrenfield::baby_eating
