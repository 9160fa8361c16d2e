/*
 * Builds a calendar of day pictures, marks the days before today as collected, and then plays a
 * fixed chain of steps. setup lays everything out and starts uiAnimation, which ends in
 * stampToday; that pays the bonus and uncovers the OK button. OK runs clearAway, which empties the
 * frame, and then deleteContent, which reports the popup closed and removes it. today_ links the
 * two halves: setup stores the day there and stampToday uses it.
 */
#include "ui/menus/rewards/DailyBonusMenu.h"

#include <algorithm>

#include "core/Game.h"
#include "core/GameManager.h"
#include "progression/DailyManager.h"
#include "ui/widgets/Motions.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/Shield.h"

namespace quorravel {

Sprite* DailyBonusMenu::Day::addStamp() const {
    return addSprite(picture, "DailyBonus/frame_login_get.png", Anchor::Top,
                     {picture->width() / 2, picture->height() + 5});
}

// Swaps the frames of the existing sprites, so picture and label keep their places. The stamp is
// added separately, because today's stamp lands before its picture changes.
void DailyBonusMenu::Day::showCollected() const {
    picture->setSpriteFrame(format("DailyBonus/login_bonus_get_%02d.png", index));
    label->setSpriteFrame(format("DailyBonus/day_got_%02d.png", index));
}

void DailyBonusMenu::setup() {
    GameDataManager::getInstance().loadGameTexture(TexturePlist::DailyBonus);
    background_ = add<Sprite>("UI/bg_loginbonus.png");
    shield_ = Shield::behind(this, 0);

    // The day counts from 1 and the indices from 0. On day 3, index 2 becomes today_, while 0 and
    // 1 are shown as collected and stamped at once. The clamp ensures that some index matches, so
    // today_ always has a picture to stamp.
    const int loginDay = std::clamp(DailyManager::getInstance().getLoginDay(), 1, DAILY_BONUS_COUNT);
    for (int index = 0; index < DAILY_BONUS_COUNT; ++index) {
        const Day day = addDay(index);
        if (index == loginDay - 1) today_ = day;
        if (index >= loginDay - 1) continue;
        day.showCollected();
        day.addStamp();
    }

    const Vec2 underTexts{background_->width() / 2, addTexts(loginDay) - 10};
    okButton_ = addButton(background_, "UI/btn_ok", Anchor::Top, underTexts, [this] { clearAway(); });
    okButton_->setVisible(false);
    uiAnimation();
}

// The bonus is stamped about 1.2 seconds after opening, and the OK button follows half a second
// later.
void DailyBonusMenu::uiAnimation() {
    background_->setScale(0);
    background_->runAction(
        sequence(scaleTo(0.4f, 1), sound(SOUND_SFX_PARTNER_SPAWN), delay(0.8f), call([this] { stampToday(); })));
}

DailyBonusMenu::Day DailyBonusMenu::addDay(int index) {
    // With seven days and a usable width of 750, the pitch is (750 - 50) / 7 = 100. Index 3 then
    // stands in the middle and index 0 stands 300 to its left.
    const int pitch =
        static_cast<int>(std::min(background_->width(), Game::SCREEN_SIZE.width) - 50) / DAILY_BONUS_COUNT;
    const Vec2 top = Vec2{background_->width() / 2, background_->height() - 150} + Vec2{(index - 3) * pitch, 0};
    auto* picture = addSprite(background_, format("DailyBonus/login_bonus_%02d.png", index), Anchor::Top, top);
    // The stamp is a child of the picture, so it fades along with it in clearAway.
    picture->setCascadeOpacityEnabled(true);
    return {index, picture,
            addSprite(background_, format("DailyBonus/day_notgot_%02d.png", index), Anchor::Bottom, top + Vec2{0, 10})};
}

float DailyBonusMenu::addTexts(int loginDay) {
    const DailyManager& daily = DailyManager::getInstance();
    const auto* day = addText(background_, format(gameText("LOGIN_TEXT"), loginDay), 24, Anchor::Top,
                              background_->getContentSize().center() - Vec2{0, 60});
    auto* bonus = addText(background_, format(gameText("LOGIN_REWARD_TEXT"), daily.getCurrentDailyBonusDescription()),
                          20, Anchor::Top, below(day, 5));
    bonus->setTextColor("bonus", daily.getCurrentDailyBonusDescriptionColor());

    const DailyRewardType type = daily.getCurrentDailyBonusType();
    if (type == DailyRewardType::Diamonds || type == DailyRewardType::Coins) {
        const char* picture = type == DailyRewardType::Diamonds ? "UI/icon_diamond.png" : "UI/icon_coin.png";
        auto* icon = addSprite(background_, picture, Anchor::TopRight, {});
        bonus->setPositionX(bonus->getPositionX() - icon->width() / 2);
        icon->setPosition(bonus->getPosition() - Vec2{bonus->width() / 2, 0});
    }
    return below(bonus, 0).y;
}

void DailyBonusMenu::stampToday() {
    Sprite* stamp = today_.addStamp();
    stamp->setOpacity(0);
    stamp->setScale(3);
    stamp->runAction(sequence(spawn(fadeIn(0.4f), scaleTo(0.4f, 1)), delay(0.1f), call([this] {
                                  today_.showCollected();
                                  okButton_->setVisible(true);
                              })));
    // Called as the stamp starts to fall, while OK is still hidden, so the player cannot close the
    // menu before this call.
    DailyManager::getInstance().getDailyBonus();
}

void DailyBonusMenu::clearAway() {
    okButton_->setTouchEnabled(false);
    okButton_->setVisible(false);
    // The pieces leave first, within 0.2 seconds, and deleteContent then shrinks the empty frame.
    for (Node* piece : background_->getChildren()) piece->runAction(spawn(fadeOut(0.2f), moveBy(0.2f, {-50, 0})));
    runAction(sequence(delay(0.2f), call([this] { deleteContent(); })));
}

void DailyBonusMenu::deleteContent() {
    DailyManager& daily = DailyManager::getInstance();
    playSfx(SOUND_SFX_UI_CLOSE);
    daily.dailyBonusObtainController(true);
    GameManager::getInstance().showDailyBonus(false);
    daily.updateDailyBonusPopupCallStatus(false);
    shield_->vanish(0.2f);
    // The action runs on the menu itself and must end with removeSelf, after the missions have
    // been called up.
    runAction(sequence(targeted(background_, scaleTo(0.2f, 0)),
                       call([] { DailyManager::getInstance().callDailyAchievementMenu(); }), removeSelf()));
    daily.bonusController();
}

}  // namespace quorravel
