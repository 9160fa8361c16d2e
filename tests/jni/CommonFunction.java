package com.lindqvale.gameengine;

import java.lang.ref.WeakReference;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import java.util.Set;
import java.util.TreeSet;

/**
 * Everything that the app's Java side must offer the game. Here each method only notes its call, and the static methods
 * let the tests ask about those calls and raise events.
 */
public class CommonFunction {
    private static final List<String> calls = new ArrayList<>();
    private static final Set<String> uncalled = new TreeSet<>();
    private static final List<WeakReference<Object>> lent = new ArrayList<>();
    private static String mood = "yes";

    static {
        for (Method method : CommonFunction.class.getDeclaredMethods()) {
            if (method.getModifiers() == Modifier.PUBLIC) uncalled.add(method.getName());
        }
    }

    public static CommonFunction getInstance() {
        if (mood.equals("broken")) throw new IllegalStateException();
        return mood.equals("null") ? null : lend(new CommonFunction());
    }

    /** "yes" and "no" are the answer to every question; "throw", "null" and "broken" are ways to fail. */
    static String setMood(String next) { return mood = next; }

    /** The calls since the last time, a line each. Text beyond ASCII is spelled out as UTF-16 units. */
    static String takeCalls(String unused) {
        StringBuilder text = new StringBuilder();
        for (char unit : String.join("\n", calls).toCharArray()) {
            text.append(unit > 0 && unit < 128 ? String.valueOf(unit) : String.format("<%04x>", (int) unit));
        }
        calls.clear();
        return text.toString();
    }

    static String listUncalled(String unused) { return String.join(" ", uncalled); }

    /** How many of the objects that crossed the bridge are still held by someone. */
    static String countHeld(String unused) {
        System.gc();
        return String.valueOf(lent.stream().filter(object -> object.get() != null).count());
    }

    static String raiseEverything(String thread) throws InterruptedException {
        Runnable events = new CommonFunction()::raiseAll;
        if (thread.equals("this thread")) {
            events.run();
        } else {
            Thread other = new Thread(events);
            other.start();
            other.join();
        }
        return "";
    }

    private void raiseAll() {
        onCommonCallback("sword \ud83d\udde1", null);
        onPermissionUpdated(3, true);
        onDownloadStateChanged(15);
        onDownloadProgressUpdated(1L << 40, -2, 3, 0.5f);
        onAdsInterstitialReady();
        onAdsInterstitialStarted();
        onAdsInterstitialReward();
        onAdsInterstitialClosed();
        onAdsInterstitialFailed();
        onAdsVideoReady();
        onAdsVideoStarted();
        onAdsVideoReward();
        onAdsVideoClosed();
        onAdsVideoFailed();
    }

    private static <T> T lend(T object) {
        lent.add(new WeakReference<>(object));
        return object;
    }

    private static boolean note(Object... arguments) {
        if (mood.equals("throw")) throw new IllegalStateException();
        String method = Arrays.stream(new Throwable().getStackTrace()).map(StackTraceElement::getMethodName)
                .filter(name -> !name.equals("note") && !name.equals("text")).findFirst().get();
        for (Object argument : arguments) {
            if (argument instanceof String) lend(argument);
        }
        uncalled.remove(method);
        calls.add(method + Arrays.toString(arguments));
        return mood.equals("yes");
    }

    /** Ends in half a surrogate pair. */
    private static String text() { return note() ? lend(new String("\u5263\ud83d\udde1\ud83d")) : null; }

    native void onCommonCallback(String key, String value);
    native void onPermissionUpdated(int type, boolean granted);
    native void onDownloadStateChanged(int state);
    native void onDownloadProgressUpdated(long total, long done, long timeLeft, float progress);
    native void onAdsInterstitialReady();
    native void onAdsInterstitialStarted();
    native void onAdsInterstitialReward();
    native void onAdsInterstitialClosed();
    native void onAdsInterstitialFailed();
    native void onAdsVideoReady();
    native void onAdsVideoStarted();
    native void onAdsVideoReward();
    native void onAdsVideoClosed();
    native void onAdsVideoFailed();

    public void setAppSession(boolean a) { note(a); }
    public boolean getAppSession() { return note(); }
    public boolean checkPermissionReadExternal() { return note(); }
    public void grantPermissionReadExternal() { note(); }
    public void grantPermissionWriteExternal() { note(); }
    public boolean checkExpansionFiles() { return note(); }
    public void downloadExpansionFiles() { note(); }
    public void showAdMobTestSuite(String a) { note(a); }
    public String getPackageName() { return text(); }
    public String getPackageVersion() { return text(); }
    public String getOSVersion() { return text(); }
    public String getModelName() { return text(); }
    public String getADID() { return text(); }
    public String getCountryCode() { return text(); }
    public long getCurrentTime() { note(); return 0x7_0000_0042L; }
    public boolean isAppInstalled(String a) { return note(a); }
    public boolean isTablet() { return note(); }
    public void initLoadingIndicator() { note(); }
    public void showLoadingIndicator(String a) { note(a); }
    public void hideLoadingIndicator() { note(); }
    public boolean isGoogleApiAvailable() { return note(); }
    public boolean isChinaRelease() { return note(); }
    public void setPermissionCallback(boolean a) { note(a); }
    public void setCommonCallback(boolean a) { note(a); }
    public void setDownloadCallback(boolean a) { note(a); }
    public boolean checkNotificationPermission() { return note(); }
    public boolean registerNotification() { return note(); }
    public void unregisterNotification() { note(); }
    public void scheduleNotification(String a, String b, int c, int d, boolean e, int f) { note(a, b, c, d, e, f); }
    public boolean isNotificationScheduled(String a) { return note(a); }
    public String getScheduledNotifications() { return text(); }
    public void cancelNotification(String a) { note(a); }
    public void cancelAllNotifications() { note(); }
    public void initGameShare() { note(); }
    public void setGameShareInfo(String a, String b, String c, String d) { note(a, b, c, d); }
    public void showGameShare() { note(); }
    public void showGameShareMail(String a, String b, String c) { note(a, b, c); }
    public void initAdsConsent() { note(); }
    public void updateAdsConsentInfo() { note(); }
    public void showAdsConsentForm() { note(); }
    public void pauseAdsLoading() { note(); }
    public void resumeAdsLoading() { note(); }
    public void initAmazon(String a, boolean b) { note(a, b); }
    public void showAmazon() { note(); }
    public void hideAmazon() { note(); }
    public void showAmazonDialog() { note(); }
    public void showDialogAds(String a, String b, String c, String d, String e) { note(a, b, c, d, e); }
    public void initAdmob(String a) { note(a); }
    public void createAdmobBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j, boolean k) {
        note(a, b, c, d, e, f, g, h, i, j, k);
    }
    public void showAdmobBanner(int a) { note(a); }
    public void hideAdmobBanner(int a) { note(a); }
    public void createAdmobInterstitial(String a, boolean b) { note(a, b); }
    public boolean isAdmobInterstitialReady(String a) { return note(a); }
    public void showAdmobInterstitial(String a, boolean b) { note(a, b); }
    public void createAdmobVideo(String a) { note(a); }
    public void createAdxVideo(String a) { note(a); }
    public boolean isAdmobVideoReady() { return note(); }
    public boolean isAdxVideoReady() { return note(); }
    public void showAdmobVideo() { note(); }
    public void showAdxVideo() { note(); }
    public void initAppLovin() { note(); }
    public void createAppLovinBanner(int a, float b, float c, float d, float e, float f, float g, float h, float i) {
        note(a, b, c, d, e, f, g, h, i);
    }
    public void showAppLovinBanner(int a) { note(a); }
    public void hideAppLovinBanner(int a) { note(a); }
    public void createAppLovinInterstitial(boolean a) { note(a); }
    public boolean isAppLovinInterstitialReady() { return note(); }
    public void showAppLovinInterstitial(boolean a) { note(a); }
    public void createAppLovinVideo() { note(); }
    public boolean isAppLovinVideoReady() { return note(); }
    public void showAppLovinVideo() { note(); }
    public void initMintegral(String a, String b) { note(a, b); }
    public void createMintegralBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        note(a, b, c, d, e, f, g, h, i, j);
    }
    public void showMintegralBanner(int a) { note(a); }
    public void hideMintegralBanner(int a) { note(a); }
    public void createMintegralInterstitial(String a, String b, boolean c) { note(a, b, c); }
    public boolean isMintegralInterstitialReady() { return note(); }
    public void showMintegralInterstitial(boolean a) { note(a); }
    public void createMintegralVideo(String a) { note(a); }
    public boolean isMintegralVideoReady() { return note(); }
    public void showMintegralVideo() { note(); }
    public void initAdGeneration() { note(); }
    public void createAdGenerationBanner(int a, String b, float c, float d, float e, float f, float g, float h,
            float i, float j, boolean k) {
        note(a, b, c, d, e, f, g, h, i, j, k);
    }
    public void showAdGenerationBanner(int a) { note(a); }
    public void hideAdGenerationBanner(int a) { note(a); }
    public void initYomob(String a) { note(a); }
    public void createYomobBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        note(a, b, c, d, e, f, g, h, i, j);
    }
    public void showYomobBanner(int a) { note(a); }
    public void hideYomobBanner(int a) { note(a); }
    public void createYomobInterstitial(String a, String b, boolean c) { note(a, b, c); }
    public boolean isYomobInterstitialReady() { return note(); }
    public void showYomobInterstitial(boolean a) { note(a); }
    public void createYomobVideo(String a) { note(a); }
    public boolean isYomobVideoReady() { return note(); }
    public void showYomobVideo() { note(); }
    public void showYomobTestView() { note(); }
    public void initAID(String a) { note(a); }
    public void startAIDLoading() { note(); }
    public void stopAIDLoading() { note(); }
    public void showAIDDialog() { note(); }
    public void initNend() { note(); }
    public void createNendInterstitial(String a, String b) { note(a, b); }
    public void showNendInterstitial() { note(); }
    public void createNendInterstitialVideo(String a, String b, String c, String d, boolean e) { note(a, b, c, d, e); }
    public boolean isNendInterstitialVideoReady(String a) { return note(a); }
    public void showNendInterstitialVideo(String a, boolean b) { note(a, b); }
    public void createNendFullBoard(String a, String b, boolean c) { note(a, b, c); }
    public boolean isNendFullBoardReady(String a) { return note(a); }
    public void showNendFullBoard(String a, boolean b) { note(a, b); }
    public void initImobile(String a, String b) { note(a, b); }
    public void createImobile(String a, boolean b) { note(a, b); }
    public boolean isImobileReady(String a) { return note(a); }
    public void showImobile(String a, boolean b) { note(a, b); }
    public void initAdfurikun() { note(); }
    public void createAdfurikunInterstitial(String a, boolean b) { note(a, b); }
    public boolean isAdfurikunInterstitialReady(String a) { return note(a); }
    public void showAdfurikunInterstitial(String a, boolean b) { note(a, b); }
    public void createAdfurikunVideo(String a) { note(a); }
    public boolean isAdfurikunVideoReady() { return note(); }
    public void showAdfurikunVideo() { note(); }
    public void createAdfurikunNativeVideo(String a, float b, float c, float d, float e, float f, float g, float h,
            float i) {
        note(a, b, c, d, e, f, g, h, i);
    }
    public void showAdfurikunNativeVideo() { note(); }
    public void hideAdfurikunNativeVideo() { note(); }
    public void initFluct() { note(); }
    public void createInterstitialFluct(String a, boolean b) { note(a, b); }
    public boolean isInterstitialFluctReady(String a) { return note(a); }
    public void showInterstitialFluct(String a, boolean b) { note(a, b); }
    public void createFluctVideo(String a, String b) { note(a, b); }
    public boolean isFluctVideoReady() { return note(); }
    public void showFluctVideo() { note(); }
    public void setVideoCallback(boolean a) { note(a); }
    public void logAchieveLevelEvent(String a) { note(a); }
    public void logEvent(String a) { note(a); }
    public void tenjinCustemEventTracking(String a) { note(a); }
    public void tenjinCustemEventTracking(String a, String b) { note(a, b); }
    public void tenjinCustemEventTracking(String a, int b) { note(a, b); }
    public void initAT(String a, String b) { note(a, b); }
    public void createATInterstitial(String a, boolean b) { note(a, b); }
    public void showATInterstitial(String a, boolean b) { note(a, b); }
    public boolean isATInterstitialReady(String a) { return note(a); }
    public void createATVideo(String a) { note(a); }
    public void showATVideo(String a) { note(a); }
    public boolean isATVideoReady(String a) { return note(a); }
    public void createATBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        note(a, b, c, d, e, f, g, h, i, j);
    }
    public void showATBanner(int a) { note(a); }
    public void hideATBanner(int a) { note(a); }
    public void createATNativeBanner(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        note(a, b, c, d, e, f, g, h, i, j);
    }
    public void showATNative(int a) { note(a); }
    public void hideATNative(int a) { note(a); }
    public void changeATPosY(int a, float b) { note(a, b); }
    public void createATNativeRect(int a, String b, float c, float d, float e, float f, float g, float h, float i,
            float j) {
        note(a, b, c, d, e, f, g, h, i, j);
    }
    public void showATNativeRect(int a) { note(a); }
    public void hideATNativeRect(int a) { note(a); }
}
