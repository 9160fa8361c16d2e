/*
 * Sells and levels the passive skills and the summons, and keeps the MP gauge in step with them.
 * Both tables and the MP belong to the current mode, and are saved and loaded under keys made from
 * it. An upgrade changes the record first and then tells the weapons, achievements, daily missions
 * and menus that depend on it. Calling and spending the summons works on the same records.
 */
#include "progression/SkillManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/RecordAt.h"
#include "engine/base/Format.h"
#include "number/Saturating.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/WeaponManager.h"
#include "save/RecordList.h"
#include "stage/BoardManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

constexpr const char* PASSIVES_KEY = "SAVE_GAME_PASSIVE_SKILL_DATA_KEY";
constexpr const char* SUMMONS_KEY = "SAVE_GAME_ACTIVE_SKILL_DATA_KEY";
constexpr const char* MP_KEY = "SAVE_GAME_MP_KEY";

}  // namespace

SkillManager::SkillManager() {
    for (int id = 0; id < PASSIVE_SKILL_COUNT; ++id) passives_[id].init(id);
    for (int id = 0; id < SUMMON_COUNT; ++id) summons_[id].init(id);
}

void SkillManager::refreshLanguage() {
    for (PassiveSkillData& passive : passives_) passive.refreshLanguage();
    for (ActiveSkillData& summon : summons_) summon.refreshLanguage();
}

void SkillManager::setGameMode(CurrentGameMode mode) {
    if (mode_ == mode) return;
    // The keys are made from mode_, so the old mode has to be saved before mode_ changes. The
    // other way round, its skills would overwrite those of the new mode.
    saveData();
    mode_ = mode;
    loadData();
}

void SkillManager::setUI(BoardManager* board) {
    board_ = board;
    refreshMP();
}

// Sends the summons away as well, so that none is still active when the next board is set.
void SkillManager::releaseUI() {
    switchOffActiveSkills();
    board_ = nullptr;
}

// Any type other than Passive is looked up among the summons.
const SkillData& SkillManager::skill(SkillType type, int id) const {
    if (type == SkillType::Passive) return recordAt(passives_, id);
    return recordAt(summons_, id);
}

bool SkillManager::isSkillBuyEnabled(SkillType type, int id) const {
    const GameManager& game = GameManager::getInstance();
    if (game.getCoin() < getSkillCost(type, id)) return false;

    if (type == SkillType::Active) {
        // The two dearest summons need a gauge that can hold their price.
        if (id == toInt(SummonKind::Golem)) return passives_[PassiveSkill::MaxMP].enabled;
        // The gauge starts at 2, while the golem costs 3 MP and the phoenix 4. Owning the MaxMP
        // skill is enough for the golem; the phoenix wants it above level 0.
        if (id == toInt(SummonKind::Phoenix)) return passives_[PassiveSkill::MaxMP].level > 0;
        return true;
    }
    // Swords can only come and go while none is in the air.
    const bool atRest = game.getStatus() == GameStatus::WaitingForThrow;
    const int swords = WeaponManager::getInstance().getWeaponNumber();
    if (id == PassiveSkill::ExtraSword) return atRest && swords < WeaponManager::MAX_WEAPONS;
    // Strictly more, so that a whole WEAPONS_PER_UPGRADE can be spent and at least one sword is
    // left to throw.
    if (id == PassiveSkill::SwordAttack) return atRest && swords > WeaponManager::WEAPONS_PER_UPGRADE;
    // The two sword skills have returned by now, so a top level does not stop them; the number of
    // swords does.
    return !isSkillLevelMax(type, id);
}

// An id without a record is ignored. Neither the price nor isSkillBuyEnabled is checked here, so
// the caller has to ask first.
void SkillManager::upgradeSkill(SkillType type, int id) {
    if (type == SkillType::Passive && hasRecord(passives_, id)) upgradePassive(passives_[id]);
    if (type == SkillType::Active && hasRecord(summons_, id)) upgradeSummon(summons_[id]);
}

void SkillManager::upgradePassive(PassiveSkillData& passive) {
    WeaponManager& weapons = WeaponManager::getInstance();
    AchievementManager& achievements = AchievementManager::getInstance();
    // Comes before the switch, because the steps there and checkSkill at the end are meant to see
    // the new level.
    passive.upgrade();
    switch (passive.id) {
        case PassiveSkill::ExtraSword:
            weapons.addWeapon(WeaponManager::PLAIN_SWORD, true);
            achievements.addWeapon();
            DailyManager::getInstance().clearDailyMissionSword(1);
            break;
        case PassiveSkill::Durability:
            weapons.updateWeaponDurability();
            achievements.checkRebounsSkillLevel(passive.level);
            break;
        case PassiveSkill::SwordAttack:
            weapons.useWeaponToUpgrade();
            achievements.upgradeWeapon();
            break;
        case PassiveSkill::MaxMP:
            // loadData takes the maximum from the skill's value instead. The two agree as long as
            // that value grows by one with each purchase, starting one above BASIC_MAX_MP.
            ++maxMp_;
            refreshMP();
            achievements.checkMP();
            break;
        default: break;
    }
    achievements.checkSkill();
}

void SkillManager::upgradeSummon(ActiveSkillData& summon) {
    const auto kind = static_cast<SummonKind>(summon.id);
    summon.upgrade();
    UIManager::getInstance().enableActiveSkill(kind);
    AchievementManager::getInstance().checkActiveSkill();
    // The phoenix is left out because its number is a strength and not a count of uses.
    if (summon.active && kind != SummonKind::Phoenix) showUses(kind, summon.usesPerActivation);
    // An unbought summon's button is open whatever the MP. Once bought, the MP decides, so the
    // buttons have to be looked at again.
    refreshMP();
}

std::string SkillManager::getTitle(SkillType type, int id) const {
    const SkillData& data = skill(type, id);
    // Checked before the level, so a maxed skill shows MAX in place of its number. Below that,
    // level 3 adds ＋3 and level 0 leaves the title bare.
    if (data.enabled && data.maxed) return data.title + R"({tag="level"}MAX{/tag})";
    if (data.enabled && data.level > 0) return data.title + format(R"({tag="level"}＋%lld{/tag})", data.level);
    return data.title;
}

std::string SkillManager::getEffectDisplay(SkillType type, int id) const {
    // A summon shows its own uses here, without those that items add when it is called.
    const std::string effect = type == SkillType::Passive ? passiveEffect(recordAt(passives_, id))
                                                          : std::to_string(recordAt(summons_, id).usesPerActivation);
    return format(skill(type, id).effectText, effect);
}

// The three sword skills show the total the player ends up with, asked from the WeaponManager. The
// others show their own value.
std::string SkillManager::passiveEffect(const PassiveSkillData& passive) const {
    const WeaponManager& weapons = WeaponManager::getInstance();
    switch (passive.id) {
        case PassiveSkill::ExtraSword: return std::to_string(weapons.getWeaponNumber());
        case PassiveSkill::Durability: return std::to_string(weapons.getDurability());
        case PassiveSkill::SwordAttack:
            return weapons.getAttack(WeaponType::Player, WeaponManager::PLAIN_SWORD).toStringWithUnit();
        default: return std::to_string(wholePart(passive.value));
    }
}

// The value is a percentage on top: 50 gives 1.5. A skill not yet bought gives 1, which changes
// nothing in a product.
float SkillManager::multiplier(PassiveSkill::Id id) const {
    return passives_[id].enabled ? passives_[id].value / 100 + 1 : 1;
}

// The counterpart for sums, where a skill not yet bought adds 0.
std::int64_t SkillManager::bonus(PassiveSkill::Id id) const {
    return passives_[id].enabled ? wholePart(passives_[id].value) : 0;
}

void SkillManager::saveData() {
    DataManager& saves = DataManager::getInstance();
    saves.saveData(modeKey(mode_, PASSIVES_KEY), recordListText(passives_));
    saves.saveData(modeKey(mode_, SUMMONS_KEY), recordListText(summons_));
    saves.saveData(modeKey(mode_, MP_KEY), mp_);
}

void SkillManager::loadData() {
    // Set before the tutorial check, so the tutorial plays with the basic gauge, and as the
    // maximum for a save without the MaxMP skill.
    maxMp_ = BASIC_MAX_MP;
    if (TutorialManager::getInstance().isTutorialStarting()) return;

    loadRecordList(modeKey(mode_, PASSIVES_KEY), passives_, mode_);
    loadRecordList(modeKey(mode_, SUMMONS_KEY), summons_, mode_);
    // Needs the passives loaded just above, and has to come before the MP, which is cut to this
    // maximum.
    if (passives_[PassiveSkill::MaxMP].enabled) maxMp_ = static_cast<int>(bonus(PassiveSkill::MaxMP));
    // A saved 5 with a maximum of 3 becomes 3.
    mp_ = std::min(DataManager::getInstance().loadCount(modeKey(mode_, MP_KEY)), maxMp_);
    refreshMP();
}

void SkillManager::resetData() {
    for (PassiveSkillData& passive : passives_) {
        if (passive.id != PassiveSkill::Coffin) passive.reset();
    }
    for (ActiveSkillData& summon : summons_) summon.reset();
    maxMp_ = BASIC_MAX_MP;
    // Empties the gauge, redraws it and saves, so everything else must be reset by now.
    resetGame();
}

void SkillManager::resetGame() {
    mp_ = 0;
    refreshMP();
    // The other skills keep their levels through a game over; this one goes back to its starting
    // price.
    passives_[PassiveSkill::ExtraSword].reset();
    saveData();
}

}  // namespace quorravel
