/*
 * Sends the game's java() operations through a JniBackend into a real JVM and checks the traffic
 * in both directions. Towards Java, the bridge class logs what arrives, and a test fetches that
 * log with jvm.ask("takeCalls") to compare it with text built here. From Java, the helper
 * raiseEverything raises events, and game.frames() has to run before the handlers hear them.
 * withJava prepares sandbox, game and backend for most tests; the one about SIGXFSZ builds its
 * backends by hand and needs no game.
 */
#include "host/jni/JniBackend.h"

#include <gtest/gtest.h>

#include <csignal>
#include <thread>

#include "engine/base/Format.h"
#include "host/headless/HeadlessGame.h"
#include "jni/Jvm.h"
#include "services/AdsManager.h"
#include "services/CommonFunction.h"
#include "services/Plugins.h"
#include "support/Sandbox.h"

namespace quorravel {
namespace {

// Eight different values, so that two swapped coordinates show up in the log. FRAME_TEXT spells
// the same numbers and has to change with them.
const AdFrame FRAME{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
const std::string FRAME_TEXT = "1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0, 8.0";
/// What every Java method that gives a text answers. Its last unit is not valid UTF-16.
const std::string JAVA_TEXT = "剣🗡\uFFFD";

/// Runs a test with the game's bridge led to a real JVM.
void withJava(const std::function<void(Jvm&, HeadlessGame&)>& test, Jvm::Classes classes = Jvm::Classes::WithBridge) {
    Jvm::run(classes, [&](Jvm& jvm) {
        // Declared before the game that takes its options, so the sandbox is destroyed after it.
        Sandbox sandbox;
        HeadlessGame game(sandbox.options());
        // Nothing puts the previous backend back, because Jvm::run gives each test a process of
        // its own.
        plugins().java = std::make_shared<JniBackend>(jvm.vm());
        test(jvm, game);
    });
}

/// Makes up arguments that all differ, and writes them down as Java would.
struct Samples {
    // For parameters of type int, string, bool and float, successive calls give 1, "text2", true
    // and 4.0f, and `text` grows to "1, text2, true, 4.0".
    template <class T>
    T next() {
        const int place = ++count;
        text += place > 1 ? ", " : "";
        if constexpr (std::is_same_v<T, AdFrame>) {
            text += FRAME_TEXT;
            return FRAME;
        } else if constexpr (std::is_same_v<T, std::string>) {
            text += format("text%d", place);
            return format("text%d", place);
        } else {
            // `place` is at least 1, so the cast below makes every bool true. Java prints a whole
            // float with one decimal, which "%d.0" imitates from the integer: 4 becomes "4.0".
            text += std::is_same_v<T, bool> ? "true" : format(std::is_same_v<T, float> ? "%d.0" : "%d", place);
            return static_cast<T>(place);
        }
    }

    int count = 0;
    std::string text;
};

/// An operation that calls the Java method of its own name with its own arguments.
struct Operation {
    // Result and Args are deduced from the member pointer, which fails for an overloaded name.
    // That is why tenjinCustomTracking is called by hand in the first test.
    template <class Result, class... Args>
    Operation(const char* name, Result (CommonFunction::*operation)(Args...))
        : check([=](Jvm& jvm) {
              Samples samples;
              // The braces matter: they evaluate the calls from left to right, so samples.text
              // lists the arguments in parameter order, which parentheses would not guarantee.
              // Decaying the types lets the tuple own its strings where the operation takes
              // references.
              const std::tuple<std::decay_t<Args>...> arguments{samples.next<std::decay_t<Args>>()...};
              const auto call = [&] { return std::apply(std::bind_front(operation, &java()), arguments); };
              if constexpr (std::is_void_v<Result>) {
                  call();
              } else if constexpr (std::is_same_v<Result, bool>) {
                  EXPECT_TRUE(call()) << name;
              } else {
                  // Any other result has to compare with text, so an operation that returns a
                  // number does not compile here; getCurrentTime is checked on its own.
                  EXPECT_EQ(call(), JAVA_TEXT) << name;
              }
              // Taking the log also empties it, so it holds just this one call, for example
              // "getADID[]".
              EXPECT_EQ(jvm.ask("takeCalls"), name + ("[" + samples.text + "]"));
          }) {}

    // Hides the signature, so that operations of every shape fit in one array.
    std::function<void(Jvm&)> check;
};

// One token gives both the expected Java name and the C++ member, so the two cannot drift apart in
// the list.
#define OPERATION(name) Operation(#name, &CommonFunction::name)

// clang-format off
const Operation PLAIN_OPERATIONS[] = {
    OPERATION(setAppSession), OPERATION(getAppSession), OPERATION(checkPermissionReadExternal),
    OPERATION(grantPermissionReadExternal), OPERATION(grantPermissionWriteExternal), OPERATION(checkExpansionFiles),
    OPERATION(downloadExpansionFiles), OPERATION(showAdMobTestSuite), OPERATION(getPackageName),
    OPERATION(getPackageVersion), OPERATION(getOSVersion), OPERATION(getModelName), OPERATION(getADID),
    OPERATION(getCountryCode), OPERATION(isAppInstalled), OPERATION(isTablet), OPERATION(initLoadingIndicator),
    OPERATION(showLoadingIndicator), OPERATION(hideLoadingIndicator), OPERATION(isGoogleApiAvailable),
    OPERATION(isChinaRelease), OPERATION(checkNotificationPermission), OPERATION(registerNotification),
    OPERATION(unregisterNotification), OPERATION(scheduleNotification), OPERATION(isNotificationScheduled),
    OPERATION(getScheduledNotifications), OPERATION(cancelNotification), OPERATION(cancelAllNotifications),
    OPERATION(initGameShare), OPERATION(setGameShareInfo), OPERATION(showGameShare), OPERATION(showGameShareMail),
    OPERATION(initAdsConsent), OPERATION(updateAdsConsentInfo), OPERATION(showAdsConsentForm),
    OPERATION(pauseAdsLoading), OPERATION(resumeAdsLoading), OPERATION(initAmazon), OPERATION(showAmazon),
    OPERATION(hideAmazon), OPERATION(showAmazonDialog), OPERATION(initAdmob), OPERATION(createAdmobBanner),
    OPERATION(showAdmobBanner), OPERATION(hideAdmobBanner), OPERATION(createAdmobInterstitial),
    OPERATION(isAdmobInterstitialReady), OPERATION(showAdmobInterstitial), OPERATION(createAdmobVideo),
    OPERATION(createAdxVideo), OPERATION(isAdmobVideoReady), OPERATION(isAdxVideoReady), OPERATION(showAdmobVideo),
    OPERATION(showAdxVideo), OPERATION(initAppLovin), OPERATION(createAppLovinBanner), OPERATION(showAppLovinBanner),
    OPERATION(hideAppLovinBanner), OPERATION(createAppLovinInterstitial), OPERATION(isAppLovinInterstitialReady),
    OPERATION(showAppLovinInterstitial), OPERATION(createAppLovinVideo), OPERATION(isAppLovinVideoReady),
    OPERATION(showAppLovinVideo), OPERATION(initMintegral), OPERATION(createMintegralBanner),
    OPERATION(showMintegralBanner), OPERATION(hideMintegralBanner), OPERATION(createMintegralInterstitial),
    OPERATION(isMintegralInterstitialReady), OPERATION(showMintegralInterstitial), OPERATION(createMintegralVideo),
    OPERATION(isMintegralVideoReady), OPERATION(showMintegralVideo), OPERATION(initAdGeneration),
    OPERATION(createAdGenerationBanner), OPERATION(showAdGenerationBanner), OPERATION(hideAdGenerationBanner),
    OPERATION(initYomob), OPERATION(createYomobBanner), OPERATION(showYomobBanner), OPERATION(hideYomobBanner),
    OPERATION(createYomobInterstitial), OPERATION(isYomobInterstitialReady), OPERATION(showYomobInterstitial),
    OPERATION(createYomobVideo), OPERATION(isYomobVideoReady), OPERATION(showYomobVideo), OPERATION(showYomobTestView),
    OPERATION(initAID), OPERATION(startAIDLoading), OPERATION(stopAIDLoading), OPERATION(showAIDDialog),
    OPERATION(initNend), OPERATION(createNendInterstitial), OPERATION(showNendInterstitial),
    OPERATION(createNendInterstitialVideo), OPERATION(isNendInterstitialVideoReady),
    OPERATION(showNendInterstitialVideo), OPERATION(createNendFullBoard), OPERATION(isNendFullBoardReady),
    OPERATION(showNendFullBoard), OPERATION(initImobile), OPERATION(createImobile), OPERATION(isImobileReady),
    OPERATION(showImobile), OPERATION(initAdfurikun), OPERATION(createAdfurikunInterstitial),
    OPERATION(isAdfurikunInterstitialReady), OPERATION(showAdfurikunInterstitial), OPERATION(createAdfurikunVideo),
    OPERATION(isAdfurikunVideoReady), OPERATION(showAdfurikunVideo), OPERATION(createAdfurikunNativeVideo),
    OPERATION(showAdfurikunNativeVideo), OPERATION(hideAdfurikunNativeVideo), OPERATION(initFluct),
    OPERATION(createInterstitialFluct), OPERATION(isInterstitialFluctReady), OPERATION(showInterstitialFluct),
    OPERATION(createFluctVideo), OPERATION(isFluctVideoReady), OPERATION(showFluctVideo),
    OPERATION(logAchieveLevelEvent), OPERATION(logEvent), OPERATION(initAT), OPERATION(createATInterstitial),
    OPERATION(showATInterstitial), OPERATION(isATInterstitialReady), OPERATION(createATVideo), OPERATION(showATVideo),
    OPERATION(isATVideoReady), OPERATION(showATBanner), OPERATION(hideATBanner), OPERATION(showATNative),
    OPERATION(hideATNative), OPERATION(changeATPosY), OPERATION(showATNativeRect), OPERATION(hideATNativeRect)
};
// clang-format on

TEST(JniBackend, EveryOperationArrivesWithItsNameSignatureAndArguments) {
    withJava([](Jvm& jvm, HeadlessGame&) {
        for (const Operation& operation : PLAIN_OPERATIONS) operation.check(jvm);

        const auto expectCalls = [&](const std::string& calls) { EXPECT_EQ(jvm.ask("takeCalls"), calls); };
        // The operations from here on do not fit the pattern of the list. getIDFA, for one,
        // arrives in Java as getADID.
        EXPECT_EQ(java().getIDFA(), JAVA_TEXT);
        // The number needs more than 32 bits: cut down to an int on the way, it would come back as
        // 0x42.
        EXPECT_EQ(java().getCurrentTime(), 0x7'0000'0042);
        expectCalls("getADID[]\ngetCurrentTime[]");

        // Both operations end in the same Java method, so the log holds its name twice.
        java().showAlert("a", "b", "c", "d", "e");
        java().showDialogAds("a", "b", "c", "d", "e");
        expectCalls("showDialogAds[a, b, c, d, e]\nshowDialogAds[a, b, c, d, e]");

        java().tenjinCustomTracking("a");
        java().tenjinCustomTracking("a", "b");
        java().tenjinCustomTracking("a", 7);
        expectCalls("tenjinCustemEventTracking[a]\ntenjinCustemEventTracking[a, b]\ntenjinCustemEventTracking[a, 7]");

        // The last argument stays on the C++ side: Java gets the number, the text and the eight
        // coordinates, but no "true".
        java().createATBanner(1, "a", FRAME, true);
        expectCalls("createATBanner[1, a, " + FRAME_TEXT + "]");
        java().createATNative(2, "b", FRAME, true);
        expectCalls("createATNativeBanner[2, b, " + FRAME_TEXT + "]");
        java().createATNativeRect(3, "c", FRAME, true);
        expectCalls("createATNativeRect[3, c, " + FRAME_TEXT + "]");

        // Java is told "true" even when the handler is empty. The two setters for ads make one
        // Java call between them, so five setters leave four entries.
        java().setCommonCallback(nullptr);
        java().setPermissionCallback(nullptr);
        java().setDownloadCallback(nullptr, nullptr);
        java().setAdsInterstitialCallback({});
        java().setAdsVideoCallback({});
        expectCalls(
            "setCommonCallback[true]\nsetPermissionCallback[true]\nsetDownloadCallback[true]\nsetVideoCallback[true]");

        // These questions look back over the whole test, so they have to follow the last
        // operation.
        EXPECT_EQ(jvm.ask("listUncalled"), "");
        EXPECT_EQ(jvm.ask("countHeld"), "0");
    });
}

TEST(JniBackend, TextReachesJavaWhole) {
    withJava([](Jvm& jvm, HeadlessGame&) {
        // Java spells units outside ASCII in hex: the dagger, U+1F5E1, lies beyond 16 bits and
        // becomes the surrogates d83d and dde1. The explicit length 3 keeps the zero and the "b"
        // after it, which a plain literal would lose. The byte FF never occurs in UTF-8 and turns
        // into U+FFFD.
        java().setGameShareInfo("剣🗡", "", std::string("a\0b", 3), "not\xFFutf");
        EXPECT_EQ(jvm.ask("takeCalls"), "setGameShareInfo[<5263><d83d><dde1>, , a<0000>b, not<fffd>utf]");
    });
}

TEST(JniBackend, FailuresOnTheJavaSideGiveTheDefaultsAndLeaveNothingBehind) {
    withJava([](Jvm& jvm, HeadlessGame&) {
        // In the mood "no" Java still answers, with false and an empty text, and its clock keeps
        // working. In the other three moods the clock gives the default, 0.
        for (const char* mood : {"no", "throw", "null", "broken"}) {
            SCOPED_TRACE(mood);
            jvm.ask("setMood", mood);
            java().logEvent("event");
            EXPECT_FALSE(java().isAppInstalled("app"));
            EXPECT_EQ(java().getModelName(), "");
            EXPECT_EQ(java().getCurrentTime(), mood == std::string("no") ? 0x7'0000'0042 : 0);
            // An exception left pending would spoil the next JNI call, so each mood has to end
            // without one.
            EXPECT_FALSE(jvm.hasPendingException());
        }
        // Back in the mood "yes", isTablet below can prove that failed lookups do not stop later
        // calls from working.
        jvm.ask("setMood", "yes");
        EXPECT_EQ(plugins().java->call({"noSuchMethod", "()Z"}), JavaValue{});
        EXPECT_FALSE(plugins().java->registerNative({"noSuchNative", "()V"}));
        EXPECT_TRUE(java().isTablet());
        EXPECT_EQ(jvm.ask("countHeld"), "0");
    });
}

/// What `raiseEverything` makes every native say, in order.
const std::string EVERYTHING =
    "sword 🗡=;permission 3 1;state 15;progress 1099511627776 -2 3 0.5;"
    "i-ready;i-started;i-reward;i-closed;i-failed;v-ready;v-started;v-reward;v-closed;v-failed;";

/// Gives every native a handler that writes down what it hears, and checks that it hears it on the game loop.
void hearEveryNative(std::string& heard) {
    // The thread that calls hearEveryNative counts as the game loop, so it must be the one that
    // later runs game.frames(). `heard` is held by reference and has to outlive the handlers.
    const auto hear = [&, loop = std::this_thread::get_id()](const std::string& event) {
        EXPECT_EQ(std::this_thread::get_id(), loop);
        heard += event + ";";
    };
    // bind_front copies `hear` into each handler, so the handlers stay valid after this function
    // returns, although these two lambdas capture by reference. The kind "i-" and the event
    // "ready" give "i-ready".
    const auto adHandlers = [&](const std::string& kind) {
        const auto on = [&](const char* event) { return std::bind_front(hear, kind + event); };
        return AdEventHandlers{on("ready"), on("started"), on("reward"), on("closed"), on("failed")};
    };
    java().setCommonCallback([=](std::string key, std::string value) { hear(key + "=" + value); });
    java().setPermissionCallback([=](int type, bool granted) { hear(format("permission %d %d", type, granted)); });
    // The first progress value, 1099511627776, is 2 to the power of 40: cut to 32 bits it would be
    // written as 0.
    java().setDownloadCallback([=](int state) { hear(format("state %d", state)); },
                               [=](auto... values) { hear(format("progress %d %d %d %.1f", values...)); });
    java().setAdsInterstitialCallback(adHandlers("i-"));
    java().setAdsVideoCallback(adHandlers("v-"));
}

TEST(JniBackend, EveryNativeReachesTheGameLoopInOrderFromAnyThread) {
    withJava([](Jvm& jvm, HeadlessGame& game) {
        std::string heard;
        hearEveryNative(heard);
        for (const char* thread : {"this thread", "another thread"}) {
            heard.clear();
            jvm.ask("raiseEverything", thread);
            // Nothing may be heard yet, even for events raised on the game's own thread: they wait
            // for the next frames.
            EXPECT_EQ(heard, "");
            game.frames();
            EXPECT_EQ(heard, EVERYTHING);
        }

        // Java may go on raising events after the game has let go of it.
        heard.clear();
        plugins().java = std::make_shared<JavaBackend>();
        // `ask` talks to the JVM directly and not through the backend, so it still works after the
        // swap above.
        jvm.ask("raiseEverything", "another thread");
        game.frames();
        EXPECT_EQ(heard, "");
    });
}

TEST(JniBackend, NativesThatJavaRefusesLeaveRoomForTheOthers) {
    withJava([](Jvm& jvm, HeadlessGame& game) {
        // Forty refusals in all: twenty under new names and twenty under one repeated name.
        // Neither kind may use up what the real natives need afterwards.
        for (int i = 0; i < 20; ++i) {
            EXPECT_FALSE(plugins().java->registerNative({format("noSuchNative%d", i), "()V", [](auto&) {}}));
            EXPECT_FALSE(plugins().java->registerNative({"onAdsVideoReady", "(I)V", [](auto&) {}}));
        }
        std::string heard;
        hearEveryNative(heard);
        jvm.ask("raiseEverything", "another thread");
        game.frames();
        EXPECT_EQ(heard, EVERYTHING);
    });
}

TEST(JniBackend, GameStartsWithoutTheJavaClass) {
    // Without the bridge class the game still has to reach its title scene, and questions to Java
    // give the same defaults as a failed call.
    withJava(
        [](Jvm&, HeadlessGame& game) {
            game.launch();
            EXPECT_TRUE(game.runUntil([&] { return game.sceneName() == "TitleScene"; }));
            EXPECT_FALSE(AdsManager::getInstance().isVideoReady());
            EXPECT_EQ(java().getADID(), "");
        },
        Jvm::Classes::None);
}

TEST(JniBackend, IgnoresAFileThatGrowsTooLargeUnlessJavaHandlesItItself) {
    // Past the shell's limit on a file's size the kernel ends the process with SIGXFSZ, unless it is ignored: a save
    // then fails, as on a full disk, and the game goes on. A handler that Java has for it stays.
    Jvm::run(
        Jvm::Classes::None,
        [](Jvm& jvm) {
            // The backend is already destroyed when the handler is read, so the result shows what
            // its construction leaves behind for the process.
            const auto startTheBackend = [&] {
                { const JniBackend backend(jvm.vm()); }
                struct sigaction after {};
                // With a null second argument sigaction changes nothing and only reports the
                // current handler.
                sigaction(SIGXFSZ, nullptr, &after);
                return after.sa_handler;
            };
            struct sigaction java {};
            ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &java), 0);
            // Without a handler of Java's own the next check would prove nothing, so the test
            // stops here.
            ASSERT_NE(java.sa_handler, SIG_DFL) << "This JVM sets no handler of its own.";
            EXPECT_EQ(startTheBackend(), java.sa_handler);
            // Imitates a process in which nobody handles the signal. This has to come after the
            // check above, as it removes Java's handler.
            std::signal(SIGXFSZ, SIG_DFL);
            EXPECT_EQ(startTheBackend(), SIG_IGN);
            // Gives the JVM its own handler back before the test ends.
            sigaction(SIGXFSZ, &java, nullptr);
        },
        Jvm::Checks::None);
}

}  // namespace
}  // namespace quorravel
