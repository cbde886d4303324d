/*
 * Swaps the pregnant mother for the family behind a curtain, in two steps that need no touch.
 * waiting() closes the curtain and starts the clock, then lets the steps move on; welcoming()
 * opens it and ends the level with applause. All sprites are made hidden at the start, so the swap
 * is only showing and hiding.
 */
#include "scenes/princess/hospital/birth.h"

namespace wrenfield::hospital {

Birth::Birth(Ward& ward)
    : ward(ward),
      level(ward.level),
      family{level.add<Sprite>("mommy_chrecter.png", {420, 404}, {.hidden = true}),
             level.add<Sprite>("baby_princess.png", {343, 350}, {.hidden = true}),
             level.add<Sprite>("mommy_chrecter_hand.png", {420, 402}, {.hidden = true}),
             level.add<Sprite>("blanketpng_princess", {403, -50}, {.hidden = true})},
      curtainBack(level.add<Sprite>("curtain_back_princess.png", {312, 1010}, {.hidden = true})),
      curtain(level.add<Sprite>("curtain_princess.png", {766, 0}, {.z = 1, .anchor = {1, 0}, .hidden = true})),
      clock(level, 1) {
  // The anchor is the lower right corner, so from width 0 the curtain grows leftwards from x 766.
  curtain->setScale({0, 1});
}

Step Birth::waiting() {
  return {.come = [this] { drawCurtain(); }, .comesQuietly = true};
}

Step Birth::welcoming() {
  return {.come = [this] { openCurtain(); }, .comesQuietly = true};
}

void Birth::drawCurtain() {
  sound().play("curtain_effect_sound.mp3");
  curtainBack->show();
  curtain->run(sequence(show(), scaleTo(0.8, 1), delay(0.5), [this] {
    clock.updates();
    level.steps.moveOn(6.4);
  }));
}

void Birth::openCurtain() {
  sound().play("curtain_effect_sound.mp3");
  curtain->run(sequence(moveBy(1, {2000, 0}), hide(), [this] { curtainBack->hide(); }));
  // The swap happens in the same moment as the curtain starts to move, while it still covers the
  // bed.
  ward.motherSkeleton->hide();
  for (Sprite* member : family) member->show();
  level.workClip.loop("crying_baby copy.mp3");
  // The crying is a loop and would go on without this stop.
  level.after(4, [this] { level.workClip.stop(); });
  level.applaud();
}

}  // namespace wrenfield::hospital
