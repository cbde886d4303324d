#include "shell/icon_ad.h"

#include "shell/game_state.h"
#include "shell/murrelet.h"

namespace wrenfield {
namespace {

constexpr int lowestBanner = 21;

bool canShowIconAd() { return Murrelet::isIconADLoaded() && Murrelet::getBannerHeight() >= lowestBanner; }

// The SDK draws on the window, so the ad must be told where the banner fit has moved its place.
void showAtStoredPlace(float width, float height) {
  const auto banner = static_cast<float>(Murrelet::getBannerHeight());
  const float y = StoreiconadY - StoreiconadY * banner / Device_Resosultion_Height;
  Murrelet::showIconAd(StoreiconadX, y, width, height);
}

}  // namespace

void placeIconAd(Node& screen, Vec2 framePlace, Vec2 place) {
  if (!canShowIconAd()) return Murrelet::hideIconAd();
  screen.add<Sprite>("ad-icon.png", framePlace, {.z = 10});
  StoreiconadX = static_cast<float>(place.x);
  StoreiconadY = static_cast<float>(place.y);
  showAtStoredPlace(102, 98);
}

void restoreIconAd() {
  if (canShowIconAd()) showAtStoredPlace(100, 100);
}

}  // namespace wrenfield
