// A real JVM loads the game's library, and the classes beside this file play the advertising SDK.

#include "engine/platform/java_bridge.h"

#include <gmock/gmock.h>
#include <jni.h>

#include "desktop/command_line.h"
#include "shell/design.h"
#include "shell/murrelet.h"
#include "tools/replay/temporary_folder.h"

namespace wrenfield {
namespace {

constexpr auto sdkClass = "com/sdk/murrelet/MurreletQuillon";
constexpr auto stringType = "Ljava/lang/String;";

// The machine is created once for the whole suite and shared through static members, as a process
// can hold only one. Its JNIEnv belongs to the thread that created it, so the tests must stay on
// that thread.
class Java : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The option wants a writable char pointer, hence the string, which has to live until the
    // machine is created.
    std::string classPath = "-Djava.class.path=" SDK_JAR;
    JavaVMOption option{classPath.data(), nullptr};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, 1, &option, JNI_FALSE};
    JavaVM* machine = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&machine, reinterpret_cast<void**>(&java), &arguments), JNI_OK);

    // Set before the game is loaded, because the library logs while it starts up.
    logSinks().debug = [](std::string_view tag, std::string_view text) {
      log.append(tag).append(": ").append(text);
    };
    // A local reference is enough for later tests, since this thread was not entered from Java and
    // no return to Java releases it.
    sdk = java->FindClass(sdkClass);
    java->CallStaticVoidMethod(sdk, java->GetStaticMethodID(sdk, "loadGame", "(Ljava/lang/String;)V"),
                               java->NewStringUTF(GAME_LIBRARY));
  }

  // Most JNI calls are not allowed while an exception is pending, so one left behind would upset
  // the next test.
  void TearDown() override { EXPECT_FALSE(java->ExceptionCheck()); }

  static void answerWith(const char* text) {
    // A null text makes Java answer null, which differs from an empty string.
    java->SetStaticObjectField(sdk, java->GetStaticFieldID(sdk, "answer", stringType),
                               text ? java->NewStringUTF(text) : nullptr);
  }

  static std::string calls() {
    const auto text =
        static_cast<jstring>(java->GetStaticObjectField(sdk, java->GetStaticFieldID(sdk, "calls", stringType)));
    // The length counts UTF-16 units and the copy below writes UTF-8, so the record has to be
    // plain ASCII for the two to agree.
    std::string bytes(java->GetStringLength(text), '\0');
    java->GetStringUTFRegion(text, 0, bytes.size(), bytes.data());
    return bytes;
  }

  static inline JNIEnv* java;
  static inline jclass sdk;
  static inline std::string log;
};

TEST_F(Java, LoadingTheLibraryStartsTheGameWhoseCallsReachTheSdk) {
  EXPECT_EQ(log, "main: native_start_up");
  const TemporaryFolder data;
  Stage stage({.files = {bundledAssets(), data.path()},
               .window = {.size = Size{1080, 1920}, .offscreen = true},
               .openSound = openSilentOutput});
  ASSERT_TRUE(stage.launch(*Application::current()));
  EXPECT_EQ(stage.view()->name(), "Wrenfield");

  Murrelet::ShowOverlayAD();
  Murrelet::showMoreApps();
  Murrelet::hideBannerAds();
  Murrelet::showInterstitialAds();
  Murrelet::showRectangleBanner(Murrelet::rectangleBannerPostion::Standard);
  Murrelet::hideRectangleBanner();
  // The call gives the icon's centre from the lower left, and Java gets its upper left corner in
  // pixels. The expected figures fit a design of 768 by 1024: x is (79 - 51) * 1080 / 768 = 39, y
  // is (1024 - 900 - 49) * 1920 / 1024 = 140, both rounded down.
  Murrelet::showIconAd(79, 900, 102, 98);
  // Hiding goes through showIconAd as well, with a size of zero.
  Murrelet::hideIconAd();
  EXPECT_EQ(calls(),
            "bannerAdTop;ShowAlertAD;moreApps;hideBanner;interstitialAd;showRectangleBanner 1;"
            "rectangleBannerHide;showIconAd 39 140 143 183;showIconAd 0 1920 0 0;");
}

TEST_F(Java, AnswersAreReadStrictly) {
  // A height is read up to the first character that does not fit, so " 150.7" gives 150, and a
  // number too large stops at the greatest int. Only the exact text YES means loaded.
  const struct {
    const char* answer;
    int height;
    bool iconLoaded;
  } cases[] = {{"YES", 0, true},       {"yes", 0, false},   {"YES ", 0, false},
               {" 150.7", 150, false}, {"", 0, false},      {"99999999999", 2147483647, false},
               {nullptr, 0, false},    {"throw", 0, false}, {"-5px", -5, false}};
  for (const auto& [answer, height, iconLoaded] : cases) {
    answerWith(answer);
    EXPECT_EQ(Murrelet::getBannerHeight(), height);
    EXPECT_EQ(Murrelet::isIconADLoaded(), iconLoaded);
  }
}

TEST_F(Java, AMissingClassOrMethodLeavesNoExceptionPending) {
  javaBridge().call({"com/sdk/Nowhere", "moreApps", "()V"}, {});
  // A failed class lookup leaves an exception pending, so the bridge has to clear it itself. For
  // the missing method, TearDown makes the same check.
  EXPECT_FALSE(java->ExceptionCheck());
  EXPECT_EQ(javaBridge().ask({sdkClass, "nothing", "()Ljava/lang/String;"}), "");
}

TEST_F(Java, RewardEventsReachTheListenerOnlyWhileItIsSet) {
  struct Listener final : MurreletRewardListener {
    void onRewardAdLoaded() override { heard += "loaded "; }
    void onRewardAdFailedToLoad() override { heard += "failed "; }
    void onUserEarnedReward() override { heard += "earned"; }
    std::string heard;
  } listener;
  const auto raiseAll = [] {
    javaBridge().call({"com/sdk/murrelet/MurreletRewardedAdmob", "raiseAll", "()V"}, {});
  };

  raiseAll();
  Murrelet::setMurreletRewardListener(&listener);
  raiseAll();
  // The listener lives on this test's stack, so the game must let go of it before the test
  // returns.
  Murrelet::removeMurreletRewardListener();
  raiseAll();
  EXPECT_EQ(listener.heard, "loaded failed earned");
}

}  // namespace
}  // namespace wrenfield
