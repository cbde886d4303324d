/*
 * Passes calls between the game and the Java advertising SDK. Requests go out through two helpers,
 * one for calls without a result and one for questions answered in text, which is turned into a
 * flag or a number here. Events come back through exported functions that Java calls, and these
 * reach whichever listener is set at that moment.
 */
#include "shell/murrelet.h"

#include <atomic>
#include <sstream>

#include "engine/platform/java_bridge.h"
#include "shell/design.h"

namespace wrenfield {
namespace {

constexpr auto sdkClass = "com/sdk/murrelet/MurreletQuillon";

// Atomic because the game sets it while an SDK thread may be reading it.
std::atomic<MurreletRewardListener*> murreletRewardListener = nullptr;

// The signature must agree with the arguments: one "I" for each int, and "V" for no result.
void call(const char* method, const char* signature = "()V", std::initializer_list<int> arguments = {}) {
  javaBridge().call({sdkClass, method, signature}, arguments);
}

std::string ask(const char* method) { return javaBridge().ask({sdkClass, method, "()Ljava/lang/String;"}); }

void tellListener(void (MurreletRewardListener::*event)()) {
  // The pointer is read once, so the null test and the call use the same listener even if another
  // is set in between.
  if (MurreletRewardListener* listener = murreletRewardListener) (listener->*event)();
}

}  // namespace

bool Murrelet::isIconADLoaded() { return ask("isIconLoaded") == "YES"; }

int Murrelet::getBannerHeight() {
  int height = 0;
  // Reading stops at the first character that is no digit, so "90px" would give 90.
  std::istringstream(ask("bannerHeight")) >> height;
  return height;
}

void Murrelet::ShowOverlayAD() { call("ShowAlertAD"); }
void Murrelet::showMoreApps() { call("moreApps"); }
void Murrelet::showBannerAdsTop() { call("bannerAdTop"); }
void Murrelet::hideBannerAds() { call("hideBanner"); }
void Murrelet::showInterstitialAds() { call("interstitialAd"); }
void Murrelet::hideRectangleBanner() { call("rectangleBannerHide"); }

void Murrelet::showRectangleBanner(rectangleBannerPostion position) {
  call("showRectangleBanner", "(I)V", {static_cast<int>(position)});
}

void Murrelet::showIconAd(float x, float y, float width, float height) {
  // A 102 by 98 icon centred on (100, 200) has its corner at (49, 151) in design units, and that
  // box is then converted to pixels. The casts below drop the fractions.
  const Rect box = stage().toWindowPixels(Rect::around({x, y}, {width, height}));
  call("showIconAd", "(IIII)V",
       {static_cast<int>(box.origin.x), static_cast<int>(box.origin.y), static_cast<int>(box.size.width),
        static_cast<int>(box.size.height)});
}

// Hiding is a request for an icon of no size.
void Murrelet::hideIconAd() { showIconAd(0, 0, 0, 0); }

void Murrelet::setMurreletRewardListener(MurreletRewardListener* listener) {
  murreletRewardListener = listener;
}

void Murrelet::removeMurreletRewardListener() { murreletRewardListener = nullptr; }

// The native methods of the SDK's rewarded-ad class. Each is handed the Java environment and its caller.
extern "C" {

// Java finds a native method by its symbol, built from package, class and method name. Renaming
// either side alone breaks the link, and C linkage keeps the namespace out of the symbol.
void Java_com_sdk_murrelet_MurreletRewardedAdmob_MurreletOnRewardADLoaded(void*, void*) {
  tellListener(&MurreletRewardListener::onRewardAdLoaded);
}

void Java_com_sdk_murrelet_MurreletRewardedAdmob_MurreletOnRewardAdFailedToLoad(void*, void*) {
  tellListener(&MurreletRewardListener::onRewardAdFailedToLoad);
}

void Java_com_sdk_murrelet_MurreletRewardedAdmob_MurreletOnUserEarnedReward(void*, void*) {
  tellListener(&MurreletRewardListener::onUserEarnedReward);
}
}

}  // namespace wrenfield
