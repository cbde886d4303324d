/*
 * Runs the close-up in which the bowl is filled and stirred, as two steps. A tap on the bowl opens
 * the popup and hands over to the ingredients, whose last pour moves the level on to the spoon.
 * Stirring fills the progress bar, and when that is nearly full the mixture gets its final picture
 * and the popup closes. The filling step has nothing to put away, because the stirring goes on in
 * the same popup.
 */
#include "scenes/princess/princess_bath/face_pack.h"

#include "scenes/common/reach.h"

namespace wrenfield::princess_bath {
namespace {

constexpr HintPath tapTheBowl{{704, 135}, {704, 135}};
constexpr Vec2 backOnTray{630, 122};
constexpr Vec2 frontOnTray{629, 125};
constexpr Vec2 spoonPlace{379, 121};
// The tip is well below the finger: a finger at {380, 444} tests the bowl at {375, 354}.
constexpr Vec2 tipFromFinger{-5, -90};
constexpr const char* spoonLying = "spoon-btn_Massage_View_Vosk.png";
constexpr Reach inTheBowl{.left = {303, 304}, .right = {451, 450}, .bottom = {320, 319}, .top = {384, 383}};

Action popIn() { return scaleTo(0.5, 1, Ease::BackOut); }

void popInAt(Node& bowlHalf, Vec2 place) {
  // The slide onto the tray may still be running after an early tap, and would pull the bowl half
  // away from its new place.
  bowlHalf.stopActions();
  bowlHalf.setScale(0);
  bowlHalf.setPosition(place);
  bowlHalf.run(popIn());
}

void popOut(const Parts& things) {
  sound().play("popup_close.mp3");
  for (Sprite* thing : things) thing->run(scaleTo(0.5, 0, Ease::BackIn));
}

}  // namespace

// The ingredients are given mainBowlBack, so that has to be set before them; members are set in
// the order of their declaration.
FacePack::FacePack(Bathroom& room)
    : room(room),
      level(room.level),
      popupBackdrop(level.add<Sprite>("tranceperite_bg_bath.png", screenCentre, {.scale = 0})),
      popupPanel(level.add<Sprite>("popup_panel_bath.png", screenCentre, {.scale = 0})),
      mainBowlBack(level.add<Sprite>("main_bowl_back_bath.png", parked(backOnTray, rightWing))),
      spoon(level, level.add<Sprite>(spoonLying, parked(spoonPlace, rightWing), {.globalZ = 1})),
      ingredients(level, *mainBowlBack),
      spoonStir(level.add<Sprite>("spoon_animation_1_bath.png", {380, 354}, {.hidden = true})),
      mainBowlFront(level.add<Sprite>("main_bowl_front_bath.png", parked(frontOnTray, rightWing))) {}

Step FacePack::filling() {
  return {.come = [this] { bringBowl(); }};
}

void FacePack::bringBowl() {
  room.toolTray.bring();
  mainBowlBack->run(comeIn(backOnTray, rightWing));
  mainBowlFront->run(comeIn(frontOnTray, rightWing));
  level.showHint(tapTheBowl);
  level.awaitTap(mainBowlFront, [this] { open(); });
}

void FacePack::open() {
  sound().play("touch_.mp3");
  sound().play("open_the_popup 2.mp3");
  level.hand.HandHide();
  room.toolTray.takeAway();

  for (Sprite* thing : {popupBackdrop, popupPanel}) thing->run(popIn());
  for (Sprite* jar : ingredients.jars()) jar->run(popIn());
  popInAt(*mainBowlBack, {375, 346});
  popInAt(*mainBowlFront, {376, 349});
  // The callback comes as the last pour begins, so the 3.2 leaves time for it: the latest praise
  // follows 2.6 seconds into a pour.
  ingredients.offerSoon([this] { level.steps.moveOn(3.2); });
}

Step FacePack::stirring() {
  return {.come = [this] { bringSpoon(); }, .back = [this] { close(); }, .pause = 3};
}

void FacePack::bringSpoon() {
  room.toolTray.bring(spoon, spoonPlace);
  room.offerWithBar(spoon, {.clip = "mix .mp3",
                            .picked = [this] { spoon.inHand->setPicture("spoon_bath_new.png"); },
                            .dragged = [this](Vec2 finger) { stir(finger); },
                            .released = [this] { letGoOfSpoon(); },
                            .landed = [this] { spoon.inHand->setPicture(spoonLying); }});
}

void FacePack::stir(Vec2 finger) {
  const bool inBowl = level.probeAt(finger + tipFromFinger).overlaps(*spoonStir);
  // At 0 the spoon is drawn in its normal order, behind the front of the bowl; at 1 it is drawn
  // over everything at 0.
  spoon.inHand->setGlobalZ(inBowl ? 0 : 1);
  if (!inBowl) return spoonStir->stopActions();

  level.workClip.resume();
  inTheBowl.hold(*spoon.inHand);
  // Drags arrive again and again, and without the flag each would stack another endless animation
  // on the sprite.
  if (!swirling) {
    swirling = true;
    for (Sprite* layer : ingredients.layers()) layer->hide();
    spoonStir->show();
    spoonStir->run(forever(animate({"spoon_animation_1_bath.png", "spoon_animation_2_bath.png",
                                    "spoon_animation_3_bath.png", "spoon_animation_4_bath.png"},
                                   0.5)));
  }
  // Progress counts the drags inside the bowl, not the distance covered.
  room.progressBar.add(1);
  if (room.progressBar.percentage() >= 98) finishStirring();
}

void FacePack::letGoOfSpoon() {
  // Lets the next pick start the swirl afresh.
  swirling = false;
  spoonStir->stopActions();
  spoon.inHand->setGlobalZ(1);
}

void FacePack::finishStirring() {
  spoon.withdraw();
  spoon.inHand->setPosition({388, 383});
  sound().stopEffects();
  // The animation has to stop before the picture is set, or its next frame would replace the final
  // cream.
  spoonStir->stopActions();
  spoonStir->setPicture("final_cream_bath.png");
  room.putBarAway();
  level.celebrate(herFace, 0.5);
  level.steps.finish(1.7);
}

void FacePack::close() {
  Parts things = ingredients.jars();
  things.insert(things.end(), {mainBowlBack, mainBowlFront, spoon.inHand, spoonStir});
  // The list is captured by value, as it is gone when this runs. What lies on the panel shrinks
  // from 1 to 1.5 seconds, so the panel and backdrop, which start at 2, never leave it hanging in
  // the air.
  level.after(1, [things] { popOut(things); });
  level.after(2, [this] { popOut({popupPanel, popupBackdrop}); });
}

}  // namespace wrenfield::princess_bath
