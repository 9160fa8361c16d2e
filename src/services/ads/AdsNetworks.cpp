// The part of AdsManager that deals with one network or another: its banners, and showing its full-screen ads.

#include <algorithm>

#include "services/AdsManager.h"

namespace quorravel {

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
    java().createATBanner(id, placement, frame, flag);
    banners_.emplace_back(id, &CommonFunction::showATBanner, &CommonFunction::hideATBanner);
}

void AdsManager::createBannerAdGeneration(int id, Text unit, const AdFrame& frame, bool flag) {
    java().createAdGenerationBanner(id, unit, frame, flag);
    banners_.emplace_back(id, &CommonFunction::showAdGenerationBanner, &CommonFunction::hideAdGenerationBanner);
}

void AdsManager::createBannerAdmob(int id, Text unit, const AdFrame& frame, bool flag) {
    java().createAdmobBanner(id, unit, frame, flag);
    banners_.emplace_back(id, &CommonFunction::showAdmobBanner, &CommonFunction::hideAdmobBanner);
}

void AdsManager::createBannerAppLovin(int id, const AdFrame& frame) {
    java().createAppLovinBanner(id, frame);
    banners_.emplace_back(id, &CommonFunction::showAppLovinBanner, &CommonFunction::hideAppLovinBanner);
}

void AdsManager::createBannerMintegral(int id, Text unit, const AdFrame& frame) {
    java().createMintegralBanner(id, unit, frame);
    banners_.emplace_back(id, &CommonFunction::showMintegralBanner, &CommonFunction::hideMintegralBanner);
}

void AdsManager::showBanner(bool mark) {
    for (AdsBanner& banner : banners_) banner.show(mark);
}

void AdsManager::showBanner(int id) {
    const auto banner = std::ranges::find(banners_, id, &AdsBanner::getId);
    if (banner != banners_.end()) banner->show(true);
}

void AdsManager::hideBanner(bool unmark) {
    for (AdsBanner& banner : banners_) banner.hide(unmark);
}

void AdsManager::hideBanner(int id) {
    const auto banner = std::ranges::find(banners_, id, &AdsBanner::getId);
    if (banner != banners_.end()) banner->hide(true);
}

// Full-screen ads.

void AdsManager::showInterstitialAT(Text placement, bool force) {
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

void AdsManager::showInterstitialNend() {
    if (!interstitialShowing_) java().showNendInterstitial();
}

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
