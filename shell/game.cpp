/*
 * Starts the game and ties it to the life of the application. The start-up function creates the
 * one application object, and its launch hook prepares the stage before it puts up the loading
 * screen and a banner. Frames stop in the background and start again on return.
 */
#include "shell/first_loading_screen.h"
#include "shell/game_state.h"
#include "shell/murrelet.h"

namespace wrenfield {
namespace {

class Game : public Application {
 public:
  bool onLaunchFinished() override {
    if (!stage().view()) stage().openView("Wrenfield");
    // The height taken here is what the icon ad's placement later divides by, so it must be known
    // before a screen shows that ad.
    ResolutionSize = stage().windowSize();
    Device_Resosultion_Height = static_cast<float>(ResolutionSize.height);
    stage().setFrameInterval(1.0 / 60);
    stage().setDesignSize(designSize);

    sound().preload("crying_baby.mp3");
    stage().replaceScene(lodingscreen::createScene());
    Murrelet::showBannerAdsTop();
    return true;
  }

  void onEnterBackground() override { stage().stopFrames(); }
  void onEnterForeground() override { stage().startFrames(); }

  ContextAttributes contextAttributes() const override {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8, .multisampling = 0};
  }
};

std::unique_ptr<Game> game;

}  // namespace
}  // namespace wrenfield

extern "C" void native_start_up(void*) {
  engine::logDebug("main", __func__);
  wrenfield::game = std::make_unique<wrenfield::Game>();
}
