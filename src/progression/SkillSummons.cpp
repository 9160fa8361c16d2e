/*
 * Fills and spends the MP gauge, and runs a summon from its call to its last use. Calling one sets
 * its uses from its own count plus the items' buff. Each use then takes one off until the summon
 * is dismissed. The phoenix differs: its number is a strength that is read without being spent.
 * The menus are told of each change, and the board too where there is one.
 */
#include <algorithm>

#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "stage/BoardManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

void SkillManager::addMP() {
    mp_ = std::min(mp_ + 1, maxMp_);
    // Pops when the gauge fills, and again for each MP gained while it is full.
    if (mp_ == maxMp_) UIManager::getInstance().popMaximumMessage(MaximumKind::MP);
    AchievementManager::getInstance().checkCurrentMP(mp_);
    refreshMP();
}

void SkillManager::useMP(SummonKind kind) {
    // Stops at 0 but does not refuse, so whether the MP is enough has to be asked beforehand.
    mp_ = std::max(mp_ - SUMMON_MP_COST[toInt(kind)], 0);
    refreshMP();
}

void SkillManager::refreshMP() const {
    UIManager::getInstance().updateMP(mp_, maxMp_);
    UIManager::getInstance().updateActiveBtnAvalible();
}

void SkillManager::showUses(SummonKind kind, std::int64_t uses) {
    UIManager::getInstance().updateActivatedSummon(kind, std::to_string(uses));
}

// A summon with 5 uses and a buff of 2 gets 7. For the phoenix the sum is its strength.
std::int64_t SkillManager::usesWithItems(SummonKind kind) const {
    return summons_[toInt(kind)].usesPerActivation + ItemManager::getInstance().getActiveSkillBuff(kind);
}

bool SkillManager::isSummonSkillEnabled(SummonKind kind) const {
    return !summons_[toInt(kind)].enabled || mp_ >= SUMMON_MP_COST[toInt(kind)];
}

void SkillManager::activateActiveSkill(SummonKind kind) {
    ActiveSkillData& summon = summons_[toInt(kind)];
    summon.active = summon.hasActivated = true;
    // Calling a summon that is still active fills its uses up again; what was left is not added.
    summon.usesLeft = usesWithItems(kind);
    showUses(kind, summon.usesLeft);
    if (board_) board_->summonSkillActivate(kind);
    AchievementManager::getInstance().checkActiveSkill();
    DailyManager::getInstance().clearDailyMissionActiveSkill(1);
}

bool SkillManager::useSummon(SummonKind kind) {
    ActiveSkillData& summon = summons_[toInt(kind)];
    if (!summon.active) return false;

    // The carbuncle acts anew at every use. The others stay on the board until they are sent away.
    const bool stays = kind != SummonKind::Carbuncle;
    // The last use ends the summon and already returns false: with 3 uses the answers are true,
    // true, false.
    if (summon.usesLeft < 2) {
        dismiss(kind);
        // Dismissing changes the record and the button but not the board, which has to be told
        // separately.
        if (board_ && stays) board_->summonSkillDeActivate(kind);
        return false;
    }
    --summon.usesLeft;
    if (board_ && !stays) board_->summonSkillActivate(kind);
    showUses(kind, summon.usesLeft);
    return true;
}

void SkillManager::dismiss(SummonKind kind) {
    ActiveSkillData& summon = summons_[toInt(kind)];
    summon.active = false;
    // Back to the count without items. The next call works out the buff afresh, so items drawn
    // meanwhile count.
    summon.usesLeft = summon.usesPerActivation;
    UIManager::getInstance().deactivateActiveSkill(kind);
}

void SkillManager::switchOffActiveSkills() {
    for (const ActiveSkillData& summon : summons_) dismiss(static_cast<SummonKind>(summon.id));
}

bool SkillManager::isGolemWallHalf() const {
    const ActiveSkillData& golem = summons_[toInt(SummonKind::Golem)];
    // Measured against the uses without items. With 10 of its own, 7 left is not half yet and 5
    // left is; 4 more from items start it at 1.4, so the change comes later in its life.
    return golem.active && static_cast<float>(golem.usesLeft) / static_cast<float>(golem.usesPerActivation) <= 0.6f;
}

TrillionNumber SkillManager::usePhoenix() {
    // Nothing is taken off, so the phoenix keeps its full strength until it is dismissed.
    const std::int64_t strength = isSkillActivated(SummonKind::Phoenix) ? usesWithItems(SummonKind::Phoenix) : 0;
    showUses(SummonKind::Phoenix, strength);
    return strength;
}

void SkillManager::deactivePhoenix() {
    dismiss(SummonKind::Phoenix);
}

}  // namespace quorravel
