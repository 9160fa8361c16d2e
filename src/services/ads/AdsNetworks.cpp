// The part of AdsManager that deals with one network or another: its banners, and showing its full-screen ads.

#include <algorithm>

#include "services/AdsManager.h"
#include "services/ads/AdsBanner.h"

namespace quorravel {

// Only the latest placement is remembered: after two calls interstitialPlacement_ names the
// second.
void AdsManager::createInterstitialAT(Text placement, bool flag) {
    interstitialPlacement_ = placement;
    java().createATInterstitial(placement, flag);
}

void AdsManager::createVideoAT(Text placement) {
    videoPlacement_ = placement;
    java().createATVideo(placement);
}

void AdsManager::initVideoAdfurikun(Text id) {
    initAdfurikun();
    createVideoAdfurikun(id);
}

// Banners.

void AdsManager::createBannerAT(int id, Text placement, const AdFrame& frame, bool flag) {
    // Constructing the object makes the Java banner too, and banners_ owns the object from here
    // on. Ids are not checked for duplicates: if two banners share one, the calls by id below
    // reach the one created first.
    banners_.push_back(std::make_unique<AdsBannerAnyThink>(id, placement, frame, flag));
}

void AdsManager::createBannerAdGeneration(int id, Text unit, const AdFrame& frame, bool flag) {
    banners_.push_back(std::make_unique<AdsBannerAdGeneration>(id, unit, frame, flag));
}

void AdsManager::createBannerAdmob(int id, Text unit, const AdFrame& frame, bool flag) {
    banners_.push_back(std::make_unique<AdsBannerAdmob>(id, unit, frame, flag));
}

void AdsManager::createBannerAppLovin(int id, const AdFrame& frame) {
    banners_.push_back(std::make_unique<AdsBannerAppLovin>(id, frame));
}

void AdsManager::createBannerMintegral(int id, Text unit, const AdFrame& frame) {
    banners_.push_back(std::make_unique<AdsBannerMintegral>(id, unit, frame));
}

// With false, only banners that are marked already come back, which undoes an earlier
// hideBanner(false) without bringing up banners that were unmarked. With true, the whole list is
// marked and shown.
void AdsManager::showBanner(bool mark) {
    for (const auto& banner : banners_) banner->show(mark);
}

// The argument's type picks the overload: showBanner(false) goes to the whole list, showBanner(0)
// to the banner with id 0. An unknown id is ignored.
void AdsManager::showBanner(int id) {
    const auto banner = std::ranges::find(banners_, id, &AdsBanner::getId);
    if (banner != banners_.end()) (*banner)->show(true);
}

// With false the marks survive, so showBanner(false) can restore the same banners. With true they
// are lost, and a banner then needs a call that marks it to be seen again.
void AdsManager::hideBanner(bool unmark) {
    for (const auto& banner : banners_) banner->hide(unmark);
}

void AdsManager::hideBanner(int id) {
    const auto banner = std::ranges::find(banners_, id, &AdsBanner::getId);
    if (banner != banners_.end()) (*banner)->hide(true);
}

// Full-screen ads.

void AdsManager::showInterstitialAT(Text placement, bool force) {
    // The flag is used twice: mayShowInterstitial takes it into account on this side, and the Java
    // side receives it as well. If the check says no, Java hears nothing of the request. The other
    // interstitials that take the flag pass through the same check.
    if (mayShowInterstitial(force)) java().showATInterstitial(placement, force);
}

void AdsManager::showInterstitialAdmob(Text unit, bool force) {
    if (mayShowInterstitial(force)) java().showAdmobInterstitial(unit, force);
}

void AdsManager::showInterstitialImobile(Text spot, bool force) {
    if (mayShowInterstitial(force)) java().showImobile(spot, force);
}

void AdsManager::showInterstitialFluct(Text id, bool force) {
    if (mayShowInterstitial(force)) java().showInterstitialFluct(id, force);
}

void AdsManager::showInterstitialAdfurikun(Text id, bool force) {
    if (mayShowInterstitial(force)) java().showAdfurikunInterstitial(id, force);
}

void AdsManager::showInterstitialAppLovin(bool force) {
    if (mayShowInterstitial(force)) java().showAppLovinInterstitial(force);
}

void AdsManager::showInterstitialMintegral(bool force) {
    if (mayShowInterstitial(force)) java().showMintegralInterstitial(force);
}

void AdsManager::showInterstitialYomob(bool force) {
    if (mayShowInterstitial(force)) java().showYomobInterstitial(force);
}

// There is no force flag here and mayShowInterstitial is not asked; only an interstitial that is
// already showing holds this one back.
void AdsManager::showInterstitialNend() {
    if (!interstitialShowing_) java().showNendInterstitial();
}

// The video calls share videoShowing_, so a video of one network holds back those of the others.
// The flag is only read here, not set.
void AdsManager::showVideoAdx() {
    if (!videoShowing_) java().showAdxVideo();
}

void AdsManager::showVideoAdmob() {
    if (!videoShowing_) java().showAdmobVideo();
}

void AdsManager::showVideoAppLovin() {
    if (!videoShowing_) java().showAppLovinVideo();
}

void AdsManager::showVideoMintegral() {
    if (!videoShowing_) java().showMintegralVideo();
}

void AdsManager::showVideoAdfurikun() {
    if (!videoShowing_) java().showAdfurikunVideo();
}

}  // namespace quorravel
