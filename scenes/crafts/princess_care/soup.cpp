/*
 * Feeds the soup in a loop of two drags. The empty spoon is dropped on the spoonful in the bowl,
 * dip() lifts it, and the full spoon is dropped at her mouth, where feed() either offers the empty
 * spoon again or clears the table. The spoonful is a sprite of its own throughout, so it has to be
 * moved along with the spoon.
 */
#include "scenes/crafts/princess_care/soup.h"

namespace wrenfield::princess_care {
namespace {

constexpr int spoonfuls = 3;
// One picture fewer than there are spoonfuls, because the last dip hides the soup: a spoonCount of
// 0 or 1 picks 2_voosk.png or 3_voosk.png, and 2 hides it.
constexpr const char* soupAfterDip[spoonfuls - 1] = {"2_voosk.png", "3_voosk.png"};
constexpr Vec2 inBowl{393, 261};
constexpr Vec2 onSpoon{-34, 0};
constexpr Vec2 besideBowl{462, 293};

}  // namespace

Soup::Soup(DiningRoom& room)
    : room(room),
      level(room.level),
      saucer(level.addWaiting("Soup_bow1.png", {386, 234})),
      bowlBack(level.addWaiting("Soup_bow2.png", {397, 233})),
      soup(level.addWaiting("Soup_bow3.png", {397, 236})),
      bowlFront(level.addWaiting("Soup_bow4.png", {397, 234})),
      spoonful(level.addWaiting("Soup_bow5.png", inBowl)),
      spoon(level, level.addWaiting("Soup_bow6.png", {452, 293})) {
  spoon.manner.restSeconds = 0.6;
}

std::vector<ToolInLevel::Thing> Soup::soupParts() {
  return {saucer, bowlBack, soup, bowlFront, spoonful, &spoon};
}

void Soup::bring() {
  level.toolIN(soupParts(), shortly);
  offerEmptySpoon();
}

void Soup::offerEmptySpoon() {
  level.keepInHand(&spoon);
  level.offerDrop(spoon, spoonful, [this] { dip(); });
}

void Soup::dip() {
  level.keepInHand(nullptr);
  spoon.button->setPosition({493, 283});
  spoon.button->run(together(rotateTo(0.5, 15), moveTo(0.5, {440, 270})));
  spoon.button->after(1, rotateTo(0.1, 0));

  // It may still be sliding in.
  spoonful->stopActions();
  // Keeps the spoonful in front of the spoon that lifts it.
  spoonful->setZ(spoon.button->z() + 1);
  spoonful->run(moveTo(0.5, {405, 265}));
  if (spoonCount + 1 < spoonfuls) {
    soup->setPicture(soupAfterDip[spoonCount]);
  } else {
    soup->hide();
  }
  level.after(0.6, [this] { offerFullSpoon(); });
}

void Soup::offerFullSpoon() {
  const auto follow = [this] { spoonful->setPosition(spoon.button->position() + onSpoon); };
  spoon.pickupPoint = {402, 254};
  level.offerDrop(spoon, room.aimAt(mealMouth), [this] { feed(); },
                  {.picked = follow,
                   .dragged = [follow](Vec2) { follow(); },
                   .released = [this] { spoonful->run(moveTo(0.5, inBowl, Ease::BackOut)); }});
}

void Soup::feed() {
  // Counted here and not in dip(), so that dip() sees the number already eaten. The third call
  // raises it to 3 and is the last.
  const bool last = ++spoonCount == spoonfuls;
  const auto swallowed = [this] {
    level.workClip.stop();
    room.StarPartical({385, 630});
  };
  // Runs about 1 s after the drop, when the spoon is back. The spoonful was shrunk to nothing in
  // her mouth, so its scale is restored before it is used again.
  const auto returned = [this, last] {
    room.rest();
    if (last) return;
    spoonful->setScale(1);
    spoonful->setPosition(inBowl - Vec2{0, 3});
    offerEmptySpoon();
  };
  room.chew();
  level.workClip.play("ZR_Eat.mp3");
  spoonful->run(sequence(moveTo(0.3, {386.4, 630.1}), rotateTo(0.1, -20), scaleTo(0.5, 0)));
  spoon.pickupPoint = besideBowl;
  spoon.button->setPosition({425, 612});
  spoon.button->after(0.5, sequence(swallowed, moveTo(0.5, besideBowl), returned));
  // The clearing is started without waiting for the spoon's return, and returned then offers no
  // new spoon.
  if (last) takeAway();
}

void Soup::takeAway() {
  spoonful->after(0.6, hide());
  level.after(0.9, [this] { level.toolOUT(soupParts(), shortly, [this] { room.buttons.openNext({}); }); });
}

}  // namespace wrenfield::princess_care
