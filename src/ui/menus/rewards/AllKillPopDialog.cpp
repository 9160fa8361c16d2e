/*
 * Shows a bonus popup that either closes by itself or, for coins with a video, stays open with two
 * buttons. The reward is given during setup(), before any animation. Both ways out of the offer
 * pass through settle(), which lets only the first one act. Every closing animation contains
 * fadeAway(), which reports the end through closeSelf() before the dialog is removed.
 */
#include "ui/menus/rewards/AllKillPopDialog.h"

#include "core/GameManager.h"
#include "progression/SkillManager.h"
#include "ui/menus/UIManager.h"
#include "ui/menus/rewards/MoneyReward.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

/// By `AllKillKind`.
constexpr std::array FRAMES{"UI/bg_dialog_all_kill_money.png", "UI/bg_dialog_all_kill_mp.png",
                            "UI/bg_dialog_all_kill_movie.png"};
constexpr const char* COIN_SOUND = SOUND_SFX_BUFF[toInt(BuffType::Coins)];

void pay(const TrillionNumber& coins) {
    GameManager::getInstance().addCoin(coins, true);
}

}  // namespace

void AllKillPopDialog::setup(AllKillKind kind, std::function<void()> onClosed) {
    // FRAMES needs one picture for each kind, in the order of the enum; at() throws for a value
    // beyond them.
    setSpriteFrame(FRAMES.at(toInt(kind)));
    setCascadeOpacityEnabled(true);
    setOpacity(0);
    onClosed_ = std::move(onClosed);

    switch (kind) {
        case AllKillKind::MP:
            SkillManager::getInstance().addMP();
            startPop(BuffType::MP);
            break;
        case AllKillKind::Coins:
            // Has to come before pay(), because it is what fills bonus_.
            addBonusLine(20);
            pay(bonus_);
            startPop(BuffType::Coins);
            break;
        case AllKillKind::CoinsWithVideo:
            addBonusLine(height() / 2 + 20);
            // The dialog says the coins are had, so they are, whichever way it goes; the video pays as much again.
            pay(bonus_);
            playSfx(COIN_SOUND);
            offerVideo();
            break;
    }
}

void AllKillPopDialog::addBonusLine(float y) {
    // Read once and kept, so the amount shown, the amount paid and the amount given for the video
    // are the same.
    bonus_ = GameManager::getInstance().getAllKillBonusCoin();
    addCoinLine(this, gameText("ALL_KILL_POP_UP_TEXT_DATA", 0), bonus_, 24, y)->setTextColor("coin", {245, 181, 35});
}

void AllKillPopDialog::startPop(BuffType reward) {
    // The fades and the waits before onClosed_ runs add up to 2.4 seconds; the dialog itself
    // leaves 0.2 seconds later.
    runAction(sequence(fadeIn(0.4f), sound(SOUND_SFX_BUFF.at(toInt(reward))), delay(1.5f), fadeAway(), delay(0.2f),
                       removeSelf()));
}

void AllKillPopDialog::offerVideo() {
    offerOpen_ = true;
    buttons_.add(addButton(this, ButtonLook::lockable("UI/btn_get_diamond3"), Anchor::Center, {width() / 2, 45},
                           [this] { watchAds(); }));
    buttons_.add(addCloseButton(this, {width() - 20, height() - 10}, [this] { closeDialog(); }));
    runAction(fadeIn(0.2f));
}

void AllKillPopDialog::watchAds() {
    playSfx(SOUND_SFX_UI_BUTTON);
    // The buttons go off but offerOpen_ stays true, so that the success callback can still settle
    // the offer.
    buttons_.setTouchEnabled(false);
    // The video pays the whole bonus once more, on top of the one paid when the offer opened.
    GameManager::getInstance().watchVideo(VideoType::AllKillReward, bonus_);
}

// Returns true only for the first caller after the offer opened, so a late or repeated callback
// neither pays nor closes again.
bool AllKillPopDialog::settle() {
    if (!std::exchange(offerOpen_, false)) return false;
    buttons_.setTouchEnabled(false);
    buttons_.clear();
    // Stops the fade in, which may still be running and would work against the fade out.
    stopAllActions();
    return true;
}

void AllKillPopDialog::watchAdsSuccessCallback() {
    if (!settle()) return;
    playSfx(COIN_SOUND);
    // With a bonus of 100, setup() has paid 100 and this pays another 100.
    pay(bonus_);
    runAction(sequence(delay(0.1f), fadeAway(), removeSelf()));
}

void AllKillPopDialog::closeDialog() {
    if (!settle()) return;
    playSfx(SOUND_SFX_UI_CLOSE);
    runAction(sequence(fadeAway(), removeSelf()));
}

Action AllKillPopDialog::fadeAway() {
    return sequence(fadeOut(0.5f), call([this] { closeSelf(); }));
}

void AllKillPopDialog::closeSelf() {
    // The callback may be empty. It runs while the dialog still exists, since removeSelf() comes
    // later in each sequence.
    if (onClosed_) onClosed_();
    UIManager::getInstance().releaseRoundClear();
}

}  // namespace quorravel
