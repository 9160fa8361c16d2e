/*
 * Runs the ads that are web pages. The base class keeps the view, its address and the mark, while
 * the derived classes decide through the view's callbacks which addresses load and what follows a
 * failure. Their constructors set the callbacks before calling load, so that the first request
 * already passes through them. A failure that is handled hides the view and plans a reload, and
 * the mark remembers meanwhile that the page should be seen.
 */
#include "services/ads/AdsWebView.h"

#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "engine/scene/Director.h"
#include "services/AdsManager.h"
#include "services/Web.h"

namespace quorravel {

namespace {

constexpr float RELOAD_SECONDS = 30;
constexpr int RELOAD_ACTION = 1;

constexpr const char* VIEWPORT_SCRIPT =
    "var meta = document.createElement('meta'); meta.setAttribute('name', 'viewport'); "
    "meta.setAttribute('content', 'width = device-width, initial-scale = 1.0, minimum-scale = 1.0, "
    "maximum-scale = 4.0, user-scalable = yes'); document.getElementsByTagName('head')[0].appendChild(meta);";

// fitPage fills in six numbers: the wanted and the own width, the wanted and the own height, then
// the body's width and height. The doubled percent signs come out of format as single ones.
constexpr const char* SCALING_SCRIPT =
    "javascript:(function() { var scaleX = (%f / (%f * (window.devicePixelRatio / 2))); "
    "var scaleY = (%f / (%f * (window.devicePixelRatio / 2))); var style = document.body.style; "
    "style.transform = 'scale(' + scaleX + ', ' + scaleY + ')'; style.transformOrigin = '50%% 50%%'; "
    "style.width = '%fpx'; style.height = '%fpx'; })()";

bool isTrusted(const std::string& address) {
    return isOnServerDomain(address) || isOnAdHost(address);
}

}  // namespace

AdsPage::AdsPage(int id, std::string address, Size size, Vec2 position)
    : view_(create<WebView>()), address_(std::move(address)) {
    view_->options.transparent = true;
    view_->options.bounces = false;
    view_->setVisible(false);
    // The tag is the only place where the id is kept; getId reads it from there.
    view_->setTag(id);
    view_->setContentSize(size);
    view_->placeAt(Anchor::Center, position);
}

AdsPage::~AdsPage() {
    // The view may outlive this in a scene.
    view_->onShouldStartLoading = nullptr;
    view_->onDidFinishLoading = view_->onDidFailLoading = nullptr;
}

void AdsPage::show(Node* parent, bool mark) {
    if (mark) {
        marked_ = true;
        view_->removeFromParent();
        // With no parent given, the page stays marked but out of any scene.
        if (!parent) return;
        parent->addChild(view_, ADS_Z_ORDER);
    }
    view_->setVisible(true);
}

// Without `unmark` the page keeps its parent and its mark, so a later show without `mark` makes it
// visible in the same place.
void AdsPage::hide(bool unmark) {
    view_->setVisible(false);
    if (!unmark) return;
    marked_ = false;
    view_->removeFromParent();
}

void AdsPage::load() {
    if (!address_.empty()) view_->loadURL(address_, true);
}

void AdsPage::reloadLater() {
    // Only one reload is ever pending: failures at 0 and at 10 seconds lead to a single reload at
    // 40.
    view_->stopActionByTag(RELOAD_ACTION);
    view_->runAction(sequence(delay(RELOAD_SECONDS), call([view = view_.get()] { view->reload(); })), RELOAD_ACTION);
}

// The mark is left alone, so that an AdsWebView can come back by itself once a load finishes.
void AdsPage::retryAfterFailure() {
    view_->setVisible(false);
    reloadLater();
}

AdsWebView::AdsWebView(int id, const std::string& address, Size size, Vec2 position)
    : AdsPage(id, address, size, position) {
    view_->onShouldStartLoading = [this](const std::string& next) { return mayLoad(next); };
    view_->onDidFinishLoading = [this](const std::string&) {
        fitPage();
        if (isVisible()) view_->setVisible(true);
    };
    view_->onDidFailLoading = [this](const std::string& failed) {
        // A failure at any other host, an ad host included, leaves the page as it is.
        if (isOnServerDomain(failed)) retryAfterFailure();
    };
    load();
}

void AdsWebView::show(Node* parent, Vec2 position, bool mark) {
    if (position != Vec2{}) view_->setPosition(position);
    AdsPage::show(parent, mark);
}

bool AdsWebView::mayLoad(const std::string& address) {
    if (AdsManager::getInstance().isPaused()) {
        // A load refused during a pause is not lost: the reload asks again after the delay, and
        // goes on doing so until the pause is over.
        reloadLater();
        return false;
    }
    if (isTrusted(address)) return true;
    openExternalLink(address);
    return false;
}

void AdsWebView::fitPage() {
    const Size box = view_->getContentSize();
    const Size visible = director().getView().getVisibleSize();
    const Size pixels = director().getView().getFrameSize();
    view_->evaluateJS(VIEWPORT_SCRIPT);
    // Turns the box from game units into screen pixels. A box 320 wide, on a visible width of 640
    // and a frame of 1280 pixels, gives 320 / 640 * 1280 = 640. At a devicePixelRatio of 2 the
    // script divides that by 320 * 1, so scaleX is 2.
    view_->evaluateJS(format(SCALING_SCRIPT, box.width / visible.width * pixels.width, box.width,
                             box.height / visible.height * pixels.height, box.height, 1.0, 1.0));
}

AdsClick::AdsClick(int id, const std::string& address, Size size, Vec2 position)
    : AdsPage(id, address, size, position) {
    view_->onShouldStartLoading = mayLoad;
    view_->onDidFailLoading = [this](const std::string&) { retryAfterFailure(); };
    load();
}

void AdsClick::hide(bool unmark) {
    AdsPage::hide(unmark);
    // The view may be left on a later page, so the first one is loaded now, ready for the next
    // showing.
    load();
}

// The page reports its result through the address it tries to load, so a result address is acted
// on and then refused. The order of the tests matters: an address with both "_OK" and
// "click-reward" counts as a result and is not loaded.
bool AdsClick::mayLoad(const std::string& address) {
    const auto mentions = [&](const char* word) { return address.find(word) != std::string::npos; };
    AdsManager& ads = AdsManager::getInstance();
    if (mentions("_OK")) {
        if (ads.getClickAdReward()) ads.onAdsClickOK();
    } else if (mentions("_NG")) {
        ads.onAdsClickNG();
    } else if (mentions("click-reward") && isTrusted(address)) {
        return true;
    } else {
        openExternalLink(address);
    }
    return false;
}

}  // namespace quorravel
