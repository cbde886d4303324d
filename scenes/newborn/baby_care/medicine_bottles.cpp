/*
 * Plays the same round for two bottles: uncap, dip the spoon, carry the powder to the bowl, pour
 * and close. The methods hand the current bottle along through their callbacks, while the spoon,
 * its powder and the dust are shared. The pouring therefore has to leave the spoon empty and ready
 * for the next bottle. After the second bottle the close-up is shut.
 */
#include "scenes/newborn/baby_care/medicine_bottles.h"

namespace wrenfield::baby_care {
namespace {

constexpr Vec2 bottlePlace{203, 547};
constexpr Vec2 bottleWaiting{-203, 547};
constexpr Vec2 spoonPlace{232, 490};
constexpr Vec2 spoonWaiting{-232, 490};
constexpr Vec2 spoonInBottle{224, 625};
constexpr Vec2 onSpoon{10.6, 41.1};
constexpr HintPath spoonToBottle{{227, 455}, {235, 605}};
// At 6 the spoon is level with the bottle's back and behind its front at 7, so it looks dipped in.
// Carried at 8, it passes in front of both but under the cap at 9.
constexpr SpoonDepth inBottle{.inVessel = 6, .carried = 8};

}  // namespace

MedicineBottles::Bottle::Bottle(ToolBackLevel& level, int number, const std::string& capFile)
    : back(level.add<Sprite>(numbered("p_%d_back_babyCareVosk.png", number), bottleWaiting, {.z = 6})),
      front(level.add<Sprite>(numbered("p_%d_front_babyCareVosk.png", number), bottleWaiting, {.z = 7})),
      cap(level, capFile, capPlaces({201, 621}), 9) {}

// Two tools share one sprite in the hand: the empty spoon is picked up from the table, the full
// one from the bottle.
MedicineBottles::MedicineBottles(MedicineTable& table)
    : table(table),
      level(table.level),
      bottles{Bottle(level, 1, "cap_babyCareVosk_23.png"), Bottle(level, 2, "cap_babyCareVosk_77.png")},
      emptySpoon{level,
                 level.add<Sprite>("spoon_thumb_babyCareVosk.png", spoonWaiting, {.z = inBottle.carried}),
                 level.add<Sprite>("spoon_use_babyCareVosk.png", {-585, 613}, {.z = inBottle.carried})},
      fullSpoon(level, emptySpoon.inHand),
      spoon(emptySpoon.inHand),
      powder(spoon->add<Sprite>("spoon_powder_babyCareVosk.png", onSpoon, {.scale = 0})),
      bottleTop(addTarget(level, {200, 639}, 0.4)),
      dust(level.add<Emitter>("flour.plist", {553, 542}, {.z = 9, .hidden = true})),
      carried(level, fullSpoon, inBottle) {
  // A full spoon belongs in the bottle's neck until it reaches the bowl.
  fullSpoon.pickupPoint = spoonInBottle;
}

Step MedicineBottles::firstBottle() {
  return {.come = [this] { bring(bottles[0]); }, .back = [this] { takeAway(bottles[0]); }};
}

Step MedicineBottles::secondBottle(Callback mixed) {
  const auto back = [this, mixed] {
    takeAway(bottles[1]);
    // Runs before the close-up starts to shrink, as closePopUp waits a second, so whatever it
    // changes on the bed stays covered.
    mixed();
    closePopUp(*table.popUp);
  };
  return {.come = [this] { bring(bottles[1]); }, .back = back, .pause = 2};
}

void MedicineBottles::bring(Bottle& bottle) {
  for (Sprite* half : {bottle.back, bottle.front}) half->run(slide(bottlePlace));
  emptySpoon.slideTo(spoonPlace);
  bottle.cap.comeIn([this, &bottle] {
    // Both callbacks hold a reference to the bottle, which stays in place in the array of this
    // object.
    level.offerDrop(emptySpoon, spoonToBottle, 0.5, bottleTop, [this, &bottle] { scoop(bottle); });
  });
}

void MedicineBottles::scoop(Bottle& bottle) {
  spoon->setZ(inBottle.inVessel);
  spoon->setPosition(spoonInBottle);
  // The powder appears during the dip, when the callback sets its scale from 0 to 1.
  spoon->run(dip([this] { powder->setScale(1); }));
  level.after(1.5, [this, &bottle] {
    level.GenralParticleSmall(bottleTop->position());
    // The bottle's front is drawn over the dipped spoon, so a touch on it has to pick up the spoon
    // too.
    carried.offer({.target = table.bowlFront, .hint = jarToBowl, .hintWait = 0.5, .alsoPickedBy = bottle.front},
                  [this, &bottle] { pour(bottle); });
  });
  level.praiseAfter(1.5);
}

void MedicineBottles::pour(Bottle& bottle) {
  sound().play("sugar_pouring.mp3");
  fullSpoon.withdraw();
  spoon->setPosition({585, 613});
  dust->run(sequence(show(), delay(2), hide()));
  // The powder slides down the spoon and shrinks to nothing, then returns to its spot at scale 0,
  // where the next scoop makes it visible again.
  powder->run(sequence(together(moveTo(2, {1.8, 10.7}), scaleTo(2, 0)), place(onSpoon)));
  emptySpoon.flyBack(2);

  // Dust, powder and the spoon's flight all take these 2 seconds, so the cap is asked for when
  // they are done.
  level.after(2, [this, &bottle] {
    level.GenralParticleLarge(table.honey->position());
    bottle.cap.askToClose(bottleTop, 1);
  });
  level.praiseAfter(2);
}

void MedicineBottles::takeAway(Bottle& bottle) {
  for (Sprite* half : {bottle.back, bottle.front}) half->run(slide(bottleWaiting));
  bottle.cap.leave();
  emptySpoon.slideTo(spoonWaiting);
}

}  // namespace wrenfield::baby_care
