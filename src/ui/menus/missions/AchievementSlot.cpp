/*
 * Lays out an achievement's row in one of three states: unfinished with its progress, finished
 * with a reward to take, or already claimed. setup makes the button before anything else, because
 * the texts are fitted to its left edge and the progress or reward hangs below it. A tap runs
 * getReward, which turns the row to its claimed look and has AchievementManager pay.
 */
#include "ui/menus/missions/AchievementSlot.h"

#include "progression/AchievementManager.h"
#include "ui/menus/rewards/Toasts.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void AchievementSlot::setup(int index, CurrentGameMode mode) {
    index_ = index;
    mode_ = mode;
    setSpriteFrame("UI/frame_list.png");
    button_ = addButton(this, ButtonLook::lockable("UI/btn_get_achieve"), Anchor::TopRight,
                        {width() - 10, height() - 10}, [this] { getReward(); });

    const AchievementManager& achievements = AchievementManager::getInstance();
    const bool finished = achievements.isFinished(index, mode);
    addTexts(finished);
    if (!finished) {
        setUsable(button_, false);
        addProgress(below(button_, 0));
    } else if (achievements.isRewardGot(index, mode)) {
        showCompleted();
    } else {
        addReward(below(button_, 0));
    }
}

void AchievementSlot::addTexts(bool finished) {
    const AchievementData& record = AchievementManager::getInstance().getAchievement(index_, mode_);
    const auto picture = format("Achievement/achieve_%s%s.png", medalName(record.uiColor), finished ? "" : "_lock");
    const float left = addSprite(this, picture, Anchor::Left, {10, height() / 2})->getBoundingBox().right() + 10;
    auto* title = addText(this, finished ? record.title : UNKNOWN_NAME, 24, Anchor::TopLeft, {left, height() - 5});
    auto* requirement = addText(this, format(record.requireText, format("%lld", record.requirement)), 18,
                                Anchor::TopLeft, below(title, 10));
    requirement->setTextColor("achievement", {254, 200, 21});
    // Both texts must end 5 short of the button, so the room they get runs from their left edge to
    // there.
    for (Node* text : {title, requirement}) shrinkToWidth(text, button_->getBoundingBox().left() - 5 - left);
}

void AchievementSlot::addProgress(Vec2 corner) {
    const AchievementData& record = AchievementManager::getInstance().getAchievement(index_, mode_);
    // With a requirement of 100 and 30 done, a reminder shows the 70 still missing, and other
    // records show the 30.
    const auto number = record.reminder ? record.requirement - record.done : record.done;
    addText(this, format(record.doneText, format("%lld", number)), 20, Anchor::TopRight, corner)
        ->setTextColor("done", {255, 105, 59});
}

void AchievementSlot::addReward(Vec2 corner) {
    // Set nowhere else, so it is true just while a reward waits. The menu reads it to find the row
    // to scroll to.
    canGetReward_ = true;
    reward_ = add<Node>();
    const auto diamonds = AchievementManager::getInstance().getReward(index_, mode_);
    const auto* count = addText(reward_, format("%lld", diamonds), 18, Anchor::TopRight, corner);
    // The count is anchored at its right end, so the icon moves left by the count's width and
    // stays beside it however many digits there are.
    addSprite(reward_, "UI/icon_diamond.png", Anchor::TopRight, corner - Vec2{count->width(), 0});
}

void AchievementSlot::showCompleted() {
    button_->loadTextureDisabled("UI/btn_get_achieve_completed.png");
    setUsable(button_, false);
}

void AchievementSlot::getReward() {
    // Tests and clears the flag in one step, so a second call, from a tap or from elsewhere, pays
    // nothing. It also guards reward_, which is null in rows without a waiting reward.
    if (!std::exchange(canGetReward_, false)) return;
    playSfx(SOUND_SFX_BUFF[toInt(BuffType::Diamond)]);
    showCompleted();
    reward_->setVisible(false);
    AchievementManager::getInstance().finishAndGetReward(index_, mode_);
}

}  // namespace quorravel
