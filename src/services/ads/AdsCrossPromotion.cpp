/*
 * Downloads a picture, builds a pop-up round it and lays it over the running scene. The reply to
 * the request made in setup goes through decodePicture to build, which ends by calling show, and
 * show waits frame by frame while no settled scene is there. The flag showing_ guards the handlers
 * of both visible buttons, so a tap during the closing animation neither closes the pop-up twice
 * nor opens the link. The opening animation starts by hiding the banners, and the closing one
 * brings them back at its end.
 */
#include "services/ads/AdsCrossPromotion.h"

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widget/Button.h"
#include "services/AdsManager.h"
#include "services/AudioManager.h"
#include "services/Web.h"
#include "services/ads/AdsWebView.h"

namespace quorravel {

namespace {

constexpr float POP_SECONDS = 0.3f;
// The limit holds for each side: 2048 x 2048 is still decoded, while 2049 x 10 is refused.
constexpr int MAX_PICTURE_SIDE = 2048;

// The header is read first, so that an oversized picture is refused before its pixels are
// unpacked. If the header gives nothing, the full decode still decides.
std::optional<Image> decodePicture(const std::string& bytes) {
    const auto header = Image::decodeHeader(bytes);
    if (header && (header->width > MAX_PICTURE_SIDE || header->height > MAX_PICTURE_SIDE)) return std::nullopt;
    return Image::decode(bytes);
}

Button* addClearButton(Node& parent, Size size) {
    auto* button = parent.add<Button>("Ads/none.png");
    button->setZoomScale(0);
    button->setScale(size.width, size.height);
    return button;
}

}  // namespace

// The link is kept even when the image address is refused, but then nothing is requested or built.
void AdsCrossPromotion::setup(const std::string& imageAddress, const std::string& link) {
    link_ = link;
    if (!isWebAddress(imageAddress)) return;
    // The reply may come after the pop-up is gone, so the callback holds it weakly and checks
    // before touching it.
    http().send({.url = imageAddress, .tag = "AdsCrossPromotionJson"},
                [self = Weak<AdsCrossPromotion>(this)](const HttpResponse& response) {
                    if (!self || !response.succeeded) return;
                    if (auto picture = decodePicture(response.body)) self->build(std::move(*picture));
                });
}

void AdsCrossPromotion::build(Image picture) {
    const Size screen = director().getView().getVisibleSize();
    root_ = create<Node>();
    root_->setScale(0);
    root_->setPosition(director().getView().getVisibleOrigin() + screen.center());

    // The pop-up may still be shrinking away when the next one has taken its place.
    const auto whileAlive = [self = Weak<AdsCrossPromotion>(this)](void (AdsCrossPromotion::*handler)()) {
        return [self, handler] {
            if (self) (self.get()->*handler)();
        };
    };

    // Added first, so that it lies beneath the frame and gets the taps that the other buttons
    // don't take.
    addClearButton(*root_, screen)->addClickEventListener(whileAlive(&AdsCrossPromotion::blockBtnCallback));
    auto* frame = root_->add<Sprite>("UI/house_ad.png");
    auto* advert = frame->add<Sprite>(SpriteFrame::whole(std::make_shared<Texture>(std::move(picture))));
    advert->placeAt(Anchor::Bottom, {frame->width() / 2, 365});
    Button* link = addClearButton(*advert, advert->getContentSize());
    link->setPosition(advert->getContentSize().center());
    link->addClickEventListener(whileAlive(&AdsCrossPromotion::adsBtnCallback));

    // Last, so that no picture can cover the only way out.
    auto* close = frame->add<Button>("UI/btn_close.png", "UI/btn_close.png", "UI/btn_close.png");
    close->setPosition({frame->width() - 40, frame->height() - 30});
    close->addClickEventListener(whileAlive(&AdsCrossPromotion::closeBtnCallback));
    show();
}

// Has no effect until build has made the root, or while the pop-up is already up.
void AdsCrossPromotion::show() {
    if (!root_ || showing_) return;
    // On a scene that is about to go, the pop-up would vanish and never give the banners back.
    if (director().isChangingScene() || !director().getRunningScene()) {
        // showing_ is still false during this wait; hide() ends the wait through unscheduleAll.
        return scheduleOnce("WAIT_FOR_SCENE", EVERY_FRAME, [this] { show(); });
    }
    showing_ = true;
    // After a quick hide and show the root may still hang in a scene, and it has to leave that
    // parent before it is added again.
    root_->removeFromParent();
    director().getRunningScene()->addChild(root_, ADS_Z_ORDER);
    // The show action undoes the hide action with which an earlier closing animation ended.
    root_->runAction(sequence(call(presented), quorravel::show(), eased(Ease::BackOut, scaleTo(POP_SECONDS, 1))));
}

void AdsCrossPromotion::hide() {
    unscheduleAll();
    // Cleared at once and not when the animation ends, so that later taps find the pop-up closed.
    showing_ = false;
    if (!root_ || !root_->getParent()) return;
    // An opening animation that is still running would pull the scale towards 1 against this one.
    root_->stopAllActions();
    root_->runAction(
        sequence(eased(Ease::BackIn, scaleTo(POP_SECONDS, 0)), quorravel::hide(), removeSelf(), call(dismissed)));
}

void AdsCrossPromotion::closeBtnCallback() {
    AudioManager::getInstance().playSfx(SOUND_SFX_UI_CLOSE);
    if (showing_) hide();
}

void AdsCrossPromotion::adsBtnCallback() {
    if (!showing_) return;
    hide();
    openExternalLink(link_);
}

void AdsCrossPromotion::presented() {
    AdsManager::getInstance().hideBanner(false);
}

void AdsCrossPromotion::dismissed() {
    AdsManager::getInstance().showBanner(false);
}

}  // namespace quorravel
