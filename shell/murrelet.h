#pragma once

namespace wrenfield {

/// Hears of the SDK's rewarded ads, on whichever Java thread the SDK calls from.
class MurreletRewardListener {
 public:
  virtual void onRewardAdLoaded() = 0;
  virtual void onRewardAdFailedToLoad() = 0;
  virtual void onUserEarnedReward() = 0;

 protected:
  ~MurreletRewardListener() = default;
};

/// The native side of the Java advertising SDK. Without the SDK, nothing is shown and the answers are
/// false and 0.
class Murrelet {
 public:
  enum class rectangleBannerPostion { Standard = 1 };

  Murrelet() = delete;

  static bool isIconADLoaded();
  /// In pixels; 0 if the SDK's answer is no number.
  static int getBannerHeight();

  static void ShowOverlayAD();
  static void showMoreApps();
  static void showBannerAdsTop();
  static void hideBannerAds();
  static void showInterstitialAds();
  static void showRectangleBanner(rectangleBannerPostion position);
  static void hideRectangleBanner();
  /// Takes the icon's centre and size in design units.
  static void showIconAd(float x, float y, float width, float height);
  static void hideIconAd();

  /// The listener is not owned.
  static void setMurreletRewardListener(MurreletRewardListener* listener);
  static void removeMurreletRewardListener();
};

}  // namespace wrenfield
