/*
 * Builds the bottle from separate sprites (a back, a bar of milk, a front and a cap) and hands out
 * four steps that open, fill, close and shake it. The steps share these sprites, so they fit one
 * order: closing swaps the layers for the single picture that shaking then turns and finally
 * hides. The steps' callbacks capture `this`, so the bottle must outlive the steps it has handed
 * out.
 */
#include "scenes/newborn/baby_eating/milk_bottle.h"

namespace wrenfield::baby_eating {
namespace {

constexpr Vec2 bottlePlace{386, 349};

constexpr Cap::Places capPlaces{
    .onTop = {388, 487}, .onTable = {633, 318}, .arrow = {427, 407}, .hint = {{664, 244}, {424, 400}}};

constexpr Jug::Places jugPlaces{.home = {135, 310},
                                .hint = {{178, 265}, {422, 415}},
                                .tipping = {470, 556},
                                .pourPicture = {466, 510},
                                .burst = {388, 346},
                                .z = 1};

}  // namespace

MilkBottle::MilkBottle(Kitchen& kitchen)
    : kitchen(kitchen),
      level(kitchen.level),
      back(level.add<Sprite>("back_babyEatingVosk.png", parked(bottlePlace))),
      milk(level.add<Bar>("milk_babyEatingVosk.png", {389, 328})),
      jug(level, Jug::milk, jugPlaces),
      dust(level.add<Emitter>("flour.plist", {394, 496}, {.hidden = true})),
      front(level.add<Sprite>("front_babyEatingVosk.png", parked(bottlePlace))),
      cap(level, "cap_babyEatingVosk.png", capPlaces),
      fullBottle(level.add<Sprite>("milk_bottle_EatingVosk.png", {383, 400}, {.hidden = true})),
      neck(addTarget(level, {467, 472}, 0.5)) {
  dust->setScale({1, 2});
}

Step MilkBottle::opening() {
  return {.come = [this] {
    comeIn({back, front});
    cap.slideIn();
    // The callback runs as the cap jumps, not as it lands: the 1.2 s counts from the tap and is
    // 0.3 s shorter than the wait for the landing burst in `Cap::jumpOff`.
    level.after(1, [this] { cap.askToOpen(0, "button_touch.mp3", [this] { level.steps.moveOn(1.2); }); });
  }};
}

Step MilkBottle::filling() {
  return jug.pouring(neck, [this] { milk->run(fillTo(1.5, 100)); });
}

Step MilkBottle::closing() {
  // One sprite takes the place of the layers and the cap so that `shake` can turn the whole bottle
  // with a single action.
  const auto becomeOnePiece = [this] {
    hideAll({back, milk, front});
    cap.hide();
    fullBottle->show();
  };
  return {
      .come = [this] { cap.askToClose(neck, 0.1); }, .back = becomeOnePiece, .pause = 0, .leavesQuietly = true};
}

Step MilkBottle::shaking(Callback served) {
  // `served` comes last, so whatever it starts finds the bottle hidden and the kitchen already
  // closed.
  const auto serve = [this, served] {
    fullBottle->hide();
    kitchen.close();
    served();
  };
  return {.come =
              [this] {
                level.askForTap(fullBottle, {425, 301}, 1, [this] { shake(); });
              },
          .back = [this, serve] { kitchen.changeUnderFlash(0, serve); },
          .pause = 1.2,
          .comesQuietly = true};
}

void MilkBottle::shake() {
  sound().play("button_touch.mp3");
  sound().play("sheet_shake.mp3");
  // One round is four turns of 0.5 s and ends upright, so two rounds last 4 s. The burst below
  // waits for just that long, and the 4.5 s given to `finish` leave it another half second.
  fullBottle->run(
      repeat(2, sequence(rotateTo(0.5, 30), rotateTo(0.5, 0), rotateTo(0.5, -30), rotateTo(0.5, 0))));
  level.after(4, [this] {
    level.GenralParticleSmall({389, 347});
    sound().play("GOOD_JOB.mp3");
  });
  level.steps.finish(4.5);
}

}  // namespace wrenfield::baby_eating
