// The part of AdsManager that deals with web pages: web-view ads, click ads, the more-apps page and the house icon.

#include "core/Game.h"
#include "engine/base/Format.h"
#include "services/AdsManager.h"
#include "services/Web.h"
#include "services/ads/AdsWebView.h"

namespace quorravel {

namespace {

// Serves both the web-view ads and the click ads. The first page with the id wins, and the vector
// keeps ownership of what is returned.
template <class Page>
Page* findPage(const std::vector<std::unique_ptr<Page>>& pages, int id) {
    for (const auto& page : pages) {
        if (page->getId() == id) return page.get();
    }
    return nullptr;
}

/// A hidden view of one of the maker's own pages, whose links to anywhere else open outside the app.
Ref<WebView> createHouseView(const std::string& path, float height, bool takesFocus) {
    const Ref<WebView> view = create<WebView>();
    view->options.takesFocus = takesFocus;
    view->setVisible(false);
    view->setContentSize({Game::SCREEN_SIZE.width, height});
    // The answer false keeps the view from loading the address. While the ads are paused, even the
    // maker's own pages are refused, and no link opens outside either.
    view->onShouldStartLoading = [](const std::string& address) {
        if (AdsManager::getInstance().isPaused()) return false;
        if (isOnServerDomain(address)) return true;
        openExternalLink(address);
        return false;
    };
    // If the settings name no server, the view is still made, but without a page.
    if (const std::string address = serverAddress(path); !address.empty()) view->loadURL(address);
    return view;
}

void present(WebView* view, Node* parent, Vec2 anchor, float y) {
    // The view is null until its init method has run, so a showMoreApp that comes before
    // initMoreApp does nothing.
    if (!view || !parent) return;
    view->placeAt(anchor, {Game::SCREEN_CENTER.x, y});
    view->setVisible(true);
    parent->addChild(view, ADS_Z_ORDER);
}

void withdraw(WebView* view) {
    if (!view) return;
    view->setVisible(false);
    view->removeFromParent();
}

}  // namespace

void AdsManager::createWebViewAds(int id, Text address, Size size, Vec2 position) {
    webViewAds_.push_back(std::make_unique<AdsWebView>(id, address, size, position));
}

void AdsManager::showWebViewAds(Node* parent, Vec2 position, bool mark) {
    for (const auto& ad : webViewAds_) ad->show(parent, position, mark);
}

void AdsManager::hideWebViewAds(bool unmark) {
    for (const auto& ad : webViewAds_) ad->hide(unmark);
}

void AdsManager::showWebViewAds(int id) {
    if (AdsWebView* ad = findPage(webViewAds_, id)) ad->show(nullptr, {}, false);
}

void AdsManager::hideWebViewAds(int id) {
    if (AdsWebView* ad = findPage(webViewAds_, id)) ad->hide(true);
}

// This reads the mark, not the view: a page put away by hideWebViewAds(false) still counts as
// visible.
bool AdsManager::isWebViewAdsVisible(int id) const {
    const AdsWebView* ad = findPage(webViewAds_, id);
    return ad && ad->isVisible();
}

void AdsManager::createClickAd(int id, Text address, Size size, Vec2 position) {
    clickAds_.push_back(std::make_unique<AdsClick>(id, address, size, position));
}

// Puts up one click ad and makes the banners, the house icon and the web-view ads give way. They
// are hidden without losing their marks, so that hideClickAd can bring them back. Nothing happens
// for an unknown id or while an earlier reward is pending.
void AdsManager::showClickAd(Node* parent, int id) {
    AdsClick* ad = findPage(clickAds_, id);
    if (clickRewardPending_ || !ad) return;
    clickRewardPending_ = true;
    // A page without the mark gets it and moves to the parent; one that has it only becomes
    // visible where it already hangs.
    ad->show(parent, !ad->isVisible());
    hideBanner(false);
    // No null check is needed, since showWebViewIcon sets houseIconShown_ only when the icon's
    // view exists.
    if (houseIconShown_) houseIcon_->setVisible(false);
    hideWebViewAds(false);
}

void AdsManager::hideClickAd() {
    for (const auto& ad : clickAds_) {
        // Hiding a click ad also reloads its first page, so the unmarked ones are left out to
        // spare those requests.
        if (ad->isVisible()) ad->hide(true);
    }
    showBanner(false);
    if (houseIconShown_) houseIcon_->setVisible(true);
    showWebViewAds(nullptr, {}, false);
}

void AdsManager::initMoreApp() {
    const std::string path = format("/app/apps2.php?l=%s&os=android&pn=%s", Game::getLanguage(),
                                    Url::percentEncode(java().getPackageName()));
    // The page stands on the bottom edge, so the 50 units taken off its height stay free above it.
    moreApps_ = createHouseView(path, Game::SCREEN_SIZE.height - 50, true);
}

void AdsManager::showMoreApp(Node* parent) {
    present(moreApps_, parent, Anchor::Bottom, 0);
}

void AdsManager::hideMoreApp() {
    withdraw(moreApps_);
}

void AdsManager::initWebViewIcon() {
    const std::string path =
        format("/ad/android/house_top/?pn=%s&l=%s", Url::percentEncode(java().getPackageName()), Game::getLanguage());
    houseIcon_ = createHouseView(path, 100, false);
}

void AdsManager::showWebViewIcon(Node* parent, Gravity gravity) {
    const bool atBottom = gravity == Gravity::Bottom;
    present(houseIcon_, parent, atBottom ? Anchor::Bottom : Anchor::Top, atBottom ? 0 : Game::SCREEN_SAFE_TOP);
    // Records whether the icon was really put up: with no view or no parent, present did nothing
    // and this stays false.
    houseIconShown_ = houseIcon_ && parent;
}

void AdsManager::hideWebViewIcon() {
    // Without this, the next hideClickAd would make the icon visible again.
    houseIconShown_ = false;
    withdraw(houseIcon_);
}

}  // namespace quorravel
