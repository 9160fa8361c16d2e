/*
 * Sets up skills from their table rows and raises them by purchase. A save keeps the level and
 * flags but neither value nor price, so loading resets the skill to its row and then runs upgrade
 * again for the purchase and for each level. Whatever upgrade does therefore also decides what an
 * existing save loads as.
 */
#include "data/SkillData.h"

#include "data/GameDataManager.h"
#include "data/SavedFields.h"
#include "engine/base/Format.h"
#include "number/Saturating.h"

namespace quorravel {

namespace {

/// Buys the skill and every level again, which is the one way to arrive at the very same value and price.
template <class Skill>
void replayUpgrades(Skill& skill, std::int64_t level) {
    // The purchase leaves the level alone, so it comes before the loop: an unbought row at level 0
    // takes four upgrades to reach level 3.
    if (!skill.enabled) skill.upgrade();
    if (level > HIGHEST_SAVED_LEVEL) return;
    while (skill.level < level && !skill.maxed) skill.upgrade();
}

}  // namespace

void SkillData::readTexts(SkillType type) {
    const auto text = [&](int column) {
        return GameDataManager::getInstance().getSkillText(id, column, type == SkillType::Passive);
    };
    title = text(0);
    description = text(1);
    effectText = text(2);
}

void PassiveSkillData::init(int skillId) {
    const Json row = GameDataManager::getInstance().getTable("PASSIVE_SKILL_DATA")[skillId];
    id = skillId;
    level = row[0].asInt();
    value = row[1].asFloat();
    firstStep = row[2].asFloat();
    enabled = row[3].asBool();
    cost = row[4].asInt64();
    step = row[5].asFloat();
    costFactor = row[6].asFloat();
    maxLevel = row[7].asInt();
    maxed = false;
    refreshLanguage();
}

void PassiveSkillData::upgrade() {
    if (maxed) return;
    // This line and the next test enabled before it is set, so the purchase adds firstStep and the
    // first level after it adds step.
    if (enabled) ++level;
    value += enabled ? step : firstStep;
    enabled = true;
    // This one is mostly paid for in swords, so its price in coins grows only in a straight line.
    if (id == PassiveSkill::SwordAttack) {
        // Uses the level just reached: with a factor of 50, arriving at level 3 sets the price to
        // 200.
        cost = wholePart(costFactor * static_cast<float>(level + 1));
    } else {
        cost *= costFactor;
    }
    maxed = maxLevel != NO_MAX_LEVEL && level >= maxLevel;
}

std::string PassiveSkillData::getSaveData() const {
    return format("%d,%d", static_cast<int>(level), enabled);
}

void PassiveSkillData::load(CurrentGameMode mode, const std::string& saved) {
    const auto fields = savedFields(
        saved, id, {{"SAVE_GAME_PASSIVE_SKILL_LEVEL_KEY_%02d_ID"}, {"SAVE_GAME_PASSIVE_SKILL_ENABLE_KEY_%02d_ID"}},
        mode);
    reset();
    // A skill that the save does not mark as bought stays as its row has it, whatever level was
    // saved.
    if (!fields.empty() && fields[1] != 0) replayUpgrades(*this, fields[0]);
}

void ActiveSkillData::init(int skillId) {
    const Json row = GameDataManager::getInstance().getTable("ACTIVE_SKILL_DATA")[skillId];
    id = skillId;
    level = row[0].asInt();
    usesLeft = usesPerActivation = wholePart(row[1].asFloat());
    enabled = active = hasActivated = row[2].asBool();
    cost = row[3].asInt64();
    usesStep = row[4].asFloat();
    costFactor = row[5].asFloat();
    refreshLanguage();
}

void ActiveSkillData::upgrade() {
    if (enabled) {
        ++level;
        // The count is stored as a whole number, so a fraction of usesStep is not carried into the
        // next level.
        usesLeft = usesPerActivation = wholePart(static_cast<float>(usesPerActivation) + usesStep);
    }
    enabled = true;
    cost *= costFactor;
}

std::string ActiveSkillData::getSaveData() const {
    return format("%d,%d,%d", static_cast<int>(level), enabled, hasActivated);
}

void ActiveSkillData::load(CurrentGameMode mode, const std::string& saved) {
    const auto fields = savedFields(saved, id,
                                    {{"SAVE_GAME_ACTIVE_SKILL_LEVEL_KEY_%02d_ID"},
                                     {"SAVE_GAME_ACTIVE_SKILL_ENABLE_KEY_%02d_ID"},
                                     {"SAVE_GAME_ACTIVE_SKILL_HAS_ACTIVED_KEY_%02d_ID"}},
                                    mode);
    reset();
    if (fields.empty()) return;
    if (fields[1] != 0) replayUpgrades(*this, fields[0]);
    // Comes after reset, which has just overwritten this flag with the row's value.
    hasActivated = fields[2] != 0;
}

}  // namespace quorravel
