package com.sdk.murrelet;

/** Stands where the SDK's rewarded-ad class would. */
public class MurreletRewardedAdmob {
  static native void MurreletOnRewardADLoaded();
  static native void MurreletOnRewardAdFailedToLoad();
  static native void MurreletOnUserEarnedReward();

  static void raiseAll() {
    MurreletOnRewardADLoaded();
    MurreletOnRewardAdFailedToLoad();
    MurreletOnUserEarnedReward();
  }
}
