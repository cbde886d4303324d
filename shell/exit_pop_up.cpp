#include "shell/exit_pop_up.h"

#include <limits>

#include "shell/game_state.h"
#include "shell/icon_ad.h"
#include "shell/level_map.h"
#include "shell/murrelet.h"

namespace wrenfield {
namespace {

constexpr Look aboveEverything{.globalZ = std::numeric_limits<float>::max()};

void restoreBanner() {
  Murrelet::showBannerAdsTop();
  Murrelet::hideRectangleBanner();
}

}  // namespace

Exit_PopUp_Ad_View::Exit_PopUp_Ad_View() : musicWasPaused(sound().isMusicPaused()) {
  // The stage first: a clip that the held touch's release starts is then paused with the others.
  stage().pause();
  sound().pauseEffects();
  sound().pauseMusic();
  open_check = true;
  Murrelet::hideIconAd();
  Murrelet::hideBannerAds();
  Murrelet::showRectangleBanner(Murrelet::rectangleBannerPostion::Standard);

  addButton("bg_Vosk.png", screenCentre, nullptr);
  add<Sprite>("exit-popup_Vosk.png", {383, 233}, aboveEverything);
  addButton("yes_Vosk.png", {132, 80}, [this] { Yes_touchEvent(); });
  addButton("no_Vosk.png", {636, 80}, [this] { No_touchEvent(); });
  addButton("more-games_Vosk.png", {387, 80}, Murrelet::showMoreApps);
}

void Exit_PopUp_Ad_View::addButton(const std::string& file, Vec2 place, Callback pressed) {
  add<Button>(file, place, aboveEverything)->onPressed = std::move(pressed);
}

void Exit_PopUp_Ad_View::close() {
  open_check = false;
  sound().resumeEffects();
  stage().resume();
}

void Exit_PopUp_Ad_View::Yes_touchEvent() {
  close();
  sound().resumeMusic();
  restoreBanner();
  stage().replaceScene(levelScreen::createScene());
  sound().stopEffects();
}

void Exit_PopUp_Ad_View::No_touchEvent() {
  close();
  // A toy may have paused the music for its own tune, which plays on.
  if (!musicWasPaused) sound().resumeMusic();
  restoreIconAd();
  restoreBanner();
  for (const auto& piece : children()) piece->setPosition(farAway);
}

}  // namespace wrenfield
