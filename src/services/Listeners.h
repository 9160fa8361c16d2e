#pragma once

#include <cstdint>
#include <string>

// How the platform's news reaches the game. Listeners are not owned by those who call them, and are always called on
// the game loop.

namespace quorravel {

class AdsVideoListener {
public:
    virtual ~AdsVideoListener() = default;
    virtual void onAdsVideoReady() = 0;
    virtual void onAdsVideoStarted() = 0;
    virtual void onAdsVideoReward() = 0;
    virtual void onAdsVideoClosed() = 0;
    virtual void onAdsVideoFailed() = 0;
};

class AdsInterstitialListener {
public:
    virtual ~AdsInterstitialListener() = default;
    virtual void onAdsInterstitialReady() {}
    virtual void onAdsInterstitialStarted() = 0;
    virtual void onAdsInterstitialReward() = 0;
    virtual void onAdsInterstitialClosed() = 0;
    virtual void onAdsInterstitialFailed() = 0;
};

/// Hears whether a click ad's reward was earned.
class AdsClickListener {
public:
    virtual ~AdsClickListener() = default;
    virtual void onAdsClickOK() = 0;
    virtual void onAdsClickNG() = 0;
};

/// Sign-in, leaderboards and the platform's achievements. Override only what matters.
class GameCenterListener {
public:
    using Text = const std::string&;

    virtual ~GameCenterListener() = default;
    virtual void onGameCenterConnectionStatusChanged(int /*status*/) {}
    virtual void onGameCenterScoreSubmitted(Text /*leaderboard*/, long /*score*/, bool /*bestEver*/,
                                            bool /*bestOfWeek*/, bool /*bestOfDay*/) {}
    virtual void onGameCenterScoreRetrieved(Text /*leaderboard*/, int /*span*/, int /*collection*/, long /*score*/) {}
    virtual void onGameCenterScoreRetrieveFailed(Text /*leaderboard*/, int /*span*/, int /*collection*/, long) {}
    virtual void onGameCenterScoreJsonRetrieved(Text /*leaderboard*/, int /*span*/, int /*collection*/, Text) {}
    virtual void onGameCenterScoreJsonRetrieveFailed(Text /*leaderboard*/, int /*span*/, int /*collection*/, Text) {}
    virtual void onGameCenterRankRetrieved(Text /*leaderboard*/, int /*rank*/) {}
    virtual void onGameCenterRankRetrieveFailed(Text /*leaderboard*/, Text /*error*/) {}
    virtual void onGameCenterIncrementalAchievementUnlocked(Text /*name*/) {}
    virtual void onGameCenterIncrementalAchievementStepped(Text /*name*/, int /*step*/) {}
    virtual void onGameCenterIncrementalAchievementStepFailed(Text /*name*/, int /*step*/) {}
    virtual void onGameCenterAchievementUnlocked(Text /*name*/, bool /*newly*/) {}
    virtual void onGameCenterAchievementUnlockFailed(Text /*name*/, bool /*newly*/) {}
    virtual void onGameCenterAchievementsLoaded(Text /*json*/) {}
    virtual void onGameCenterSetSteps(Text /*name*/, int /*steps*/) {}
    virtual void onGameCenterSetStepsFailed(Text /*name*/, int /*steps*/, int /*code*/, Text /*error*/) {}
    virtual void onGameCenterReveal(Text /*name*/) {}
    virtual void onGameCenterRevealFailed(Text /*name*/, int /*code*/, Text /*error*/) {}
};

class SocialShareListener {
public:
    virtual ~SocialShareListener() = default;
    virtual void onSocialShareSuccess() = 0;
    virtual void onSocialShareFailed() = 0;
};

class StoreReviewListener {
public:
    virtual ~StoreReviewListener() = default;
    /// The player rated the game, or opened its store page.
    virtual void onStoreReviewAccepted() = 0;
    /// The player said no, or later.
    virtual void onStoreReviewDeclined() = 0;
};

/// Hears the Java side's common events that nobody else claims.
class CommonListener {
public:
    virtual ~CommonListener() = default;
    virtual void onCommonCallback(const std::string& key, const std::string& value) = 0;
};

class PermissionListener {
public:
    virtual ~PermissionListener() = default;
    virtual void onPermissionGranted() = 0;
    virtual void onPermissionDenied() = 0;
};

class DownloadExpansionListener {
public:
    virtual ~DownloadExpansionListener() = default;
    virtual void onDownloadCompleted() = 0;
    virtual void onDownloadFailed(int state) = 0;
    virtual void onDownloadProgress(std::int64_t total, std::int64_t done, std::int64_t timeLeft, float progress) = 0;
};

}  // namespace quorravel
