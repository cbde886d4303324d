/*
 * Has her swallow three medicines one by one and then drink from a glass. `left` holds the
 * medicines not yet taken; each pass through `swallow` shortens it and offers the remainder again,
 * until none are left and the step finishes. `drinking` swaps the glass in hand for `glassDrink`,
 * which plays the drinking and is the one sent out at the end.
 */
#include "scenes/princess/hospital/medicines.h"

namespace wrenfield::hospital {
namespace {

constexpr Vec2 medicinePlaces[] = {{182, 94}, {124, 67}, {104, 97}};
constexpr Vec2 glassPlace{159, 142};
constexpr Vec2 herMouth{432, 575};
constexpr Vec2 atHerLips{434, 548};
constexpr Vec2 rim{0, 50};

Tool addMedicine(Level& level, int number) {
  return {level, level.add<Sprite>(numbered("medicine_%d_princess.png", number), toolStore, {.z = 1})};
}

// Judged by the button's size around the tool's home, wherever the button is now, so a tool caught
// in flight can fail this.
bool coversAtHome(const Tool& tool, Vec2 point) {
  return Rect::around(tool.pickupPoint, tool.button->size()).contains(point);
}

/// A tool just picked will return to where it was touched, unless it was caught in flight.
void returnToTheTouch(Tool& tool) {
  const Vec2 finger = tool.inHand->position();
  if (coversAtHome(tool, finger)) tool.pickupPoint = finger;
}

}  // namespace

Medicines::Medicines(Ward& ward)
    : ward(ward),
      level(ward.level),
      medicines{addMedicine(level, 3), addMedicine(level, 2), addMedicine(level, 1)},
      glass(level, level.add<Sprite>("glass_thumb_2_princess.png", parked(glassPlace, leftWing))),
      glassDrink(level.add<Sprite>("glass_ani_1_princess.png", atHerLips, {.hidden = true})) {}

Step Medicines::giving() {
  const auto come = [this] {
    ward.toolTray.bring();
    for (std::size_t index = 0; index < medicines.size(); ++index) {
      ward.toolTray.bring(medicines[index], medicinePlaces[index]);
      // Pointers into the fixed array stay valid while `left` shrinks.
      left.push_back(&medicines[index]);
    }
    offerTheRest();
  };
  return {come, [this] { ward.toolTray.takeAway(); }};
}

void Medicines::offerTheRest() {
  for (Tool* medicine : left) {
    const auto dragged = [this, medicine](Vec2) {
      if (medicine->inHand->box().intersects(dropSquare(herMouth))) swallow(*medicine);
    };
    level.offer(*medicine, {.picked = [this, medicine] { gatherAtFinger(*medicine); }, .dragged = dragged});
  }
}

void Medicines::gatherAtFinger(Tool& picked) {
  returnToTheTouch(picked);
  const Vec2 finger = picked.inHand->position();
  for (Tool* other : left) {
    // Another medicine joins only if the finger is on it both where it is now and at its home,
    // which leaves out one still in flight elsewhere.
    if (other == &picked || !other->button->contains(finger) || !coversAtHome(*other, finger)) continue;
    sound().play("touch_.mp3");
    other->travelTo(finger, place(finger));
  }
}

void Medicines::swallow(Tool& medicine) {
  // All are withdrawn, the swallowed one included, so it is erased only afterwards. The others
  // stay withdrawn for about 0.7 s, until the sequence offers them again.
  for (Tool* each : left) each->withdraw();
  std::erase(left, &medicine);
  sound().play("ZR_Eat.mp3");
  medicine.inHand->run(sequence(together(moveTo(0.5, herMouth), scaleTo(0.5, 0.6)), delay(0.2), hide(),
                                [this] { offerTheRest(); }));
  if (!left.empty()) return;
  level.celebrate({431, 502}, 0.9);
  level.steps.finish(1);
}

Step Medicines::drinking() {
  const auto dragged = [this](Vec2 finger) {
    if (level.probeAt(finger + rim).box().intersects(dropSquare(atHerLips))) drink();
  };
  Step step = ward.toolTray.delivering(glass, glassPlace, [this, dragged] {
    level.offer(glass,
                {.clip = "baby_drinkk.mp3", .picked = [this] { returnToTheTouch(glass); }, .dragged = dragged});
  });
  step.back = [this] {
    ward.toolTray.takeAway();
    glassDrink->run(goOut(glassPlace, leftWing));
  };
  return step;
}

void Medicines::drink() {
  glass.withdraw();
  glass.inHand->hide();
  level.workClip.resume();
  glassDrink->run(sequence(show(), frames("glass_ani_%d_princess.png", 1, 4, 0.5)));
  // The glass goes to the place where it was picked up, which `returnToTheTouch` may have moved.
  // It arrives at 2.6 + 0.5 = 3.1 s, before the step finishes at 3.2.
  glassDrink->after(2.6, slide(glass.pickupPoint, 0.5));
  level.after(2.5, [this] { level.workClip.stop(); });
  level.celebrate({435, 478}, 2.5);
  level.steps.finish(3.2);
}

}  // namespace wrenfield::hospital
