package com.sdk.murrelet;

/** Stands where the SDK's bridge class would: it records the calls, and answers what it is told to. */
public class MurreletQuillon {
  static String calls = "";
  static String answer = "";

  static void loadGame(String library) { System.load(library); }

  public static String isIconLoaded() { return answer; }
  public static String bannerHeight() {
    if ("throw".equals(answer)) throw new IllegalStateException();
    return answer;
  }

  public static void ShowAlertAD() { calls += "ShowAlertAD;"; }
  public static void moreApps() { calls += "moreApps;"; }
  public static void bannerAdTop() { calls += "bannerAdTop;"; }
  public static void hideBanner() { calls += "hideBanner;"; }
  public static void interstitialAd() { calls += "interstitialAd;"; }
  public static void rectangleBannerHide() { calls += "rectangleBannerHide;"; }
  public static void showRectangleBanner(int position) { calls += "showRectangleBanner " + position + ";"; }
  public static void showIconAd(int left, int top, int width, int height) {
    calls += "showIconAd " + left + " " + top + " " + width + " " + height + ";";
  }
}
