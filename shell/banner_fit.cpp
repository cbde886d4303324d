/*
 * Keeps music playing and shrinks a screen to make room for the banner, checking again every
 * second.
 */
#include "shell/banner_fit.h"

#include "shell/game_state.h"
#include "shell/murrelet.h"

namespace wrenfield {

void GetBannerHeight(Node& screen) {
  if (!sound().isMusicPlaying()) {
    sound().playMusic("ZP_BGM.mp3");
    sound().setVolumes(0.5, 1.2);
  }
  // A banner height of 0 leaves the scale at 1, so a later call tries again.
  if (screen.scale().y != 1) return;
  screen.setAnchor({0.5, 0});
  const float bannerShare = static_cast<float>(Murrelet::getBannerHeight()) / Device_Resosultion_Height;
  screen.setScale({screen.scale().x, 1 - bannerShare});
}

void viewScale(Node& screen) {
  GetBannerHeight(screen);
  screen.run(forever(delay(1), [&screen] { GetBannerHeight(screen); }));
}

}  // namespace wrenfield
