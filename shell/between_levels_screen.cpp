/*
 * Fills a loading bar one percent at a time and then opens level LEVELNO, with a rectangular
 * advertisement up in the meantime. The constructor builds the screen and schedules the start of
 * the timer. At each tick progress_done moves the bar on, and once it is full stops the timer and
 * hands over to Open_Level.
 */
#include "shell/between_levels_screen.h"

#include <cstdio>

#include "shell/banner_fit.h"
#include "shell/game_state.h"
#include "shell/icon_ad.h"
#include "shell/levels.h"
#include "shell/murrelet.h"

namespace wrenfield {

loading_screen_complete::loading_screen_complete() {
  Murrelet::hideBannerAds();
  Murrelet::showRectangleBanner(Murrelet::rectangleBannerPostion::Standard);
  sound().stopEffects();

  add<Sprite>("bg_loading_vosk.png", screenCentre);
  moreGames = add<Sprite>("more-games_Vosk.png", {74, 75});
  moreGames->run(pulse(0.9));
  addBar();
  add<Sprite>("1_vosk.png", {384, 159})->run(forever(animate({"1_vosk.png", "2_vosk.png", "3_vosk.png"}, 0.3)));
  placeIconAd(*this, {680, 86}, {682, 91});

  // The frame arrives at 0.5 + 0.2 = 0.7 s, so the bar starts to fill once it is in place.
  after(0.7, [this] { progressbar_fill_start(); });
  listen(Listening::Swallowing);
  viewScale(*this);
}

void loading_screen_complete::addBar() {
  auto* frame = add<Sprite>("Loading-Screen1_vosk.png", {-500, 225});
  frame->after(0.5, moveTo(0.2, {384, 225}, Ease::ElasticInOut));
  bar = frame->add<Bar>("Loading-Screen2_vosk.png", {-0.30072, 125.049438}, {.anchor = {0, 1}});
  bar->setGrowth({0, 1}, {1, 0});

  const TextStyle style{.font = "arial.ttf",
                        .size = 40,
                        .colour = {255, 0, 0},
                        .bold = true,
                        .italic = true,
                        .outline = TextStyle::Outline{{255, 255, 0}, 5},
                        .shadow = TextStyle::Shadow{{0, 0, 0}, {2, -2}}};
  percentage = add(std::make_unique<Label>("0%", style), {386, 292});
}

void loading_screen_complete::progress_done() {
  if (bar->percentage() >= 100) {
    // Without this, the ticks during the next 0.5 s would each schedule the opening again.
    fill.cancel();
    after(0.5, Open_Level);
    return;
  }
  bar->setPercentage(bar->percentage() + 1);
  char text[16];
  // Pads the number to three characters, so the text keeps its length from 1 to 100 percent.
  std::snprintf(text, sizeof text, "%3.0f%%", bar->percentage());
  percentage->setText(text);
}

void loading_screen_complete::Open_Level() {
  // At 0 the screen stays as it is, and the advertisements are left alone.
  if (LEVELNO == 0) return;
  Murrelet::hideRectangleBanner();
  Murrelet::showInterstitialAds();
  Murrelet::showBannerAdsTop();
  if (auto scene = createLevel(LEVELNO)) stage().replaceScene(std::move(scene));
}

bool loading_screen_complete::onTouchBegan(const Touch& touch) {
  if (!moreGames->contains(touch.point)) return true;
  sound().play("button_touch.mp3");
  Murrelet::showMoreApps();
  sound().stopEffects();
  moreGames->run(sequence(scaleTo(0.1, 0.9), scaleTo(0.1, 1)));
  return true;
}

}  // namespace wrenfield
