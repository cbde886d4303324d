/*
 * Empties the bowl into the tray, then shows the tray in the oven until it is baked. The level
 * drives it through callbacks: the pour leads to the oven view, and the tap on the oven's button
 * starts the baking. The bowl belongs to the kitchen, and just its back is held as the tool, so
 * its front and the batter have to be moved along with it.
 */
#include "scenes/party/cake/baking.h"

namespace wrenfield::cake {
namespace {

constexpr Vec2 trayPlace{150, 300};
constexpr Vec2 ovenPlace{384, 400};
constexpr Vec2 batterFromBowl{-1, 17};
constexpr HintPath bowlToTray{{633, 425}, {224, 250}};

}  // namespace

// The header's field order is the order in which the sprites are added: the cake between the
// halves of the tray, the door after them. Reordering the fields changes what covers what.
Baking::Baking(Kitchen& kitchen)
    : kitchen(kitchen),
      level(kitchen.level),
      bowl(level, kitchen.bowl.back),
      oven(kitchen.layer->add<Sprite>("oven_cake.png", ovenPlace, {.hidden = true})),
      trayBack(kitchen.addWaiting("tray_back_cake.png", trayPlace)),
      cake(kitchen.layer->add<Sprite>("1_cake.png", trayPlace, {.opacity = 0})),
      trayFront(kitchen.addWaiting("tray_front_cake.png", trayPlace)),
      door(kitchen.layer->add<Sprite>("door_cake.png", ovenPlace, {.hidden = true})),
      ovenButton(kitchen.layer->add<Sprite>("CloseNormal.png", {609, 412}, {.hidden = true})),
      stream(level.add<Emitter>("Cake_Liquid_Particle.plist", {263, 443}, {.hidden = true})) {
  // The bowl still waits at x 1025 when this runs, so the place where it will be picked up has to
  // be given.
  bowl.pickupPoint = bowlPlace;
}

Step Baking::fillingTray(Callback pouring) {
  const auto dragged = [this, pouring](Vec2) {
    followBowl();
    if (!bowl.overlaps(*trayBack)) return;
    pour();
    pouring();
  };
  return {.come = [this, dragged] {
    for (Sprite* half : {trayBack, trayFront}) half->run(moveTo(1, trayPlace));
    kitchen.offer(
        bowl, bowlToTray, 1,
        {.picked = [this] { followBowl(); }, .dragged = dragged, .released = [this] { followBowlHome(); }});
  }};
}

void Baking::followBowl() {
  kitchen.bowl.front->setPosition(bowl.inHand->position());
  kitchen.bowl.batter->setPosition(bowl.inHand->position() + batterFromBowl);
}

void Baking::followBowlHome() {
  kitchen.bowl.front->run(slide(bowlPlace, 0.5));
  kitchen.bowl.batter->run(slide(bowlPlace + batterFromBowl, 0.5));
}

// The pieces keep their offsets as they hop: the back goes to (382, 453), the batter to (381,
// 470). They tip for 0.5 s, stay so for 2 s and are upright again at 3 s, when the praise is due.
void Baking::pour() {
  bowl.withdraw();
  for (Sprite* piece : {kitchen.bowl.back, kitchen.bowl.batter, kitchen.bowl.front}) {
    piece->run(hopTo(piece->position() - bowl.inHand->position() + Vec2{382, 453}));
    piece->run(sequence(rotateTo(0.5, -30), delay(2), rotateTo(0.5, 0)));
  }
  bowl.flyBack(2.5);
  level.after(2.5, [this] { followBowlHome(); });

  kitchen.playPouring("pouring-milk.mp3", 0.5, 2);
  kitchen.bowl.batter->after(0.5, fadeOut(2));
  stream->after(0.6, sequence(show(), delay(1.8), hide(), [this] { stream->stop(); }));
  cake->after(0.5, fadeIn(2));
  level.toolComplete(3);
}

void Baking::putInOven() {
  for (Sprite* piece : {kitchen.bowl.back, kitchen.bowl.batter, kitchen.bowl.front}) piece->hide();
  for (Sprite* piece : tray()) piece->setPosition({350, 400});
  oven->show();
  door->show();
}

// The button stays hidden and just marks where to tap. The level's flash is over at 4.7 s, so the
// arrow at 4.8 s finds the oven in view.
void Baking::askToSwitchOn(Callback switchedOn) {
  level.arrow.ArrowCome(ovenButton->position() + Vec2{50, -50}, 4.8);
  level.lockFor(5);
  level.awaitTap(ovenButton, [this, switchedOn] {
    level.arrow.ArrowHide();
    sound().play("button_touch.mp3");
    switchedOn();
  });
}

void Baking::rise() {
  cake->after(3, [this] { cake->setPicture("2_cake.png"); });
}

void Baking::clearAway() {
  for (Sprite* piece : tray()) piece->hide();
  oven->hide();
  door->hide();
}

}  // namespace wrenfield::cake
