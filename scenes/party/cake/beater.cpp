/*
 * Turns drag moves over the bowl into progress, and progress into pictures of the batter. stir()
 * gets the finger's place, feeds the bar that serves as the counter, and ends the step itself once
 * the bar passes its limit. On the way it switches the drawing height of the beater, so that it
 * seems to go in and out of the bowl.
 */
#include "scenes/party/cake/beater.h"

namespace wrenfield::cake {
namespace {

constexpr Vec2 tipFromFinger{-12, -114};
constexpr float percentPerMove = 0.5;
/// Past each of these the batter takes its next picture.
constexpr float batterStages[] = {5, 20, 35, 50, 70, 90};
constexpr float mixedPast = 98;
constexpr float aboveBowl = 1;

Bar* addProgressBar(Node& level) {
  // The huge offset puts the bar far below the screen, where it just holds the count.
  auto* frame = level.add<Sprite>("Prog_Back_gorvane.png", {512, 150 - 500'000});
  auto* bar = frame->add<Bar>("Prog_Fill_gorvane.png", {}, {.anchor = {0, 0}});
  bar->setGrowth({0, 1}, {1, 0});
  return bar;
}

}  // namespace

Beater::Beater(Kitchen& kitchen)
    : kitchen(kitchen),
      beater{kitchen.level, kitchen.addWaiting("bittar_1_cake.png", {125, 350}),
             kitchen.addParked("bittar_1_cake.png")},
      progress(addProgressBar(kitchen.level)),
      whirr(kitchen.level, "mix.mp3", 0.73) {
  beater.inHand->setZ(Bowl::dippedZ);
  beater.inHand->setGlobalZ(aboveBowl);
  beater.inHand->run(forever(animate({"bittar_1_cake.png", "bittar_2_cake.png"}, 0.2)));
}

Step Beater::mixing() {
  return kitchen.stepOf(beater,
                        {.dragged = [this](Vec2 finger) { stir(finger); }, .released = [this] { liftOut(); }});
}

void Beater::stir(Vec2 finger) {
  const bool dipped = kitchen.isOverBowl(finger + tipFromFinger);
  // At global 0 the beater's own z of -1 counts, between the bowl's back at -2 and the rest; at 1
  // it is drawn over the whole bowl.
  beater.inHand->setGlobalZ(dipped ? 0 : aboveBowl);
  if (!dipped) return;

  whirr.keepPlaying();
  progress->setPercentage(progress->percentage() + percentPerMove);
  showBatter(progress->percentage());
  // Counted from 0, half a percent a move takes 197 moves over the bowl: 196 give exactly 98,
  // which is not past the limit.
  if (progress->percentage() <= mixedPast) return;

  progress->setPercentage(100);
  liftOut();
  beater.withdraw();
  beater.flyBack(0.2);
  kitchen.finishStep(0.7);
}

void Beater::showBatter(float percent) {
  const Bowl& bowl = kitchen.bowl;
  for (Sprite* ingredient : {bowl.flour, bowl.sugar, bowl.water}) ingredient->hide();
  // At 36 percent the starts 5, 20 and 35 are passed, so the third picture is shown. Up to 5
  // percent the milk and the egg stay in view.
  const auto stage = std::ranges::count_if(batterStages, [&](float start) { return percent > start; });
  if (stage == 0) return;
  bowl.milk->hide();
  bowl.egg->hide();
  bowl.batter->setPicture(numbered("boel_ani_%d_cake.png", static_cast<int>(stage)));
  bowl.batter->show();
}

void Beater::liftOut() {
  beater.inHand->setGlobalZ(aboveBowl);
  sound().stopEffects();
}

}  // namespace wrenfield::cake
