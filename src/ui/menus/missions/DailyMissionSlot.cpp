/*
 * Shows a mission's progress by asking DailyManager every frame until the mission is finished. The
 * row then goes to Claimable, or straight to Claimed if the reward was taken before, and setState
 * ends the polling. From then on its texts stand still, so a new draw needs new rows, which the
 * menu builds.
 */
#include "ui/menus/missions/DailyMissionSlot.h"

#include "progression/DailyManager.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {

void DailyMissionSlot::setup(int index) {
    index_ = index;
    setSpriteFrame("UI/frame_daily.png");
    const DailyManager& daily = DailyManager::getInstance();
    const auto* picture = addSprite(this, format("UI/daily_mission_%02d.png", daily.getMissionID(index)), Anchor::Left,
                                    {5, height() / 2});
    const auto* title = addText(this, daily.getMissionTitle(index), 20, Anchor::TopLeft,
                                {picture->getBoundingBox().right() + 10, height() - 10});
    description_ = addText(this, {}, 18, Anchor::TopLeft, below(title, 5));
    button_ = addButton(this, ButtonLook::always("UI/btn_get_achieve_lock.png"), Anchor::Right,
                        {width() - 10, height() / 2}, [this] { getReward(); });
    button_->setTouchEnabled(false);
    scheduleUpdate();
    // Fills the empty description at once instead of a frame later. The button must exist by now,
    // as the text is fitted to its left edge.
    update(0);
}

void DailyMissionSlot::update(float /*seconds*/) {
    const DailyManager& daily = DailyManager::getInstance();
    description_->setString(format(daily.getMissionDescription(index_), daily.getMissionDone(index_)));
    description_->setTextColor("mission", daily.getMissionColor(index_));
    shrinkToWidth(description_, button_->getBoundingBox().left() - 5 - description_->getPositionX());
    if (daily.isMissionFinished(index_)) setState(daily.isMissionRewardGet(index_) ? State::Claimed : State::Claimable);
}

void DailyMissionSlot::setState(State state) {
    state_ = state;
    unscheduleUpdate();
    const bool claimable = state == State::Claimable;
    const auto look =
        claimable ? ButtonLook("UI/btn_get_achieve") : ButtonLook::always("UI/btn_get_achieve_completed.png");
    look.applyTo(button_);
    setUsable(button_, claimable);
}

void DailyMissionSlot::getReward() {
    if (state_ != State::Claimable) return;
    playSfx(SOUND_SFX_UI_BUTTON);
    // Claimed before the reward is paid, so another call stops at the check above. The row stays
    // claimed even if the test below finds the mission unfinished.
    setState(State::Claimed);
    // Midnight may have put a new mission in this row since it became claimable.
    DailyManager& daily = DailyManager::getInstance();
    if (daily.isMissionFinished(index_)) daily.getMissionReward(index_);
}

}  // namespace quorravel
