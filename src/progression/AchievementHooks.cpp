/*
 * Turns game events into progress on the achievement tables. Most hooks name a fixed range of rows
 * and hand it to advance(), which drops ranges of the mode that is not being played, so a hook can
 * report to both modes without asking. A record that reaches its requirement there goes through
 * finish(), which marks, announces and saves it; progress that falls short stays in memory until
 * the next saveData(). Coins and stage clears take paths of their own.
 */
#include <algorithm>

#include "core/GameManager.h"
#include "number/Saturating.h"
#include "progression/AchievementManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"

namespace quorravel {

namespace {

using Rows = AchievementManager::Rows;

/// What the rows of each mode's table count. Those left out are found by tag, or count coins.
namespace Normal {
constexpr auto MODE = CurrentGameMode::Normal;
// Row numbers are positions in the mode's table, both ends included: {MODE, 5, 10} moves six rows
// at once, each finishing at its own requirement. Reordering the table means changing these
// ranges.
constexpr Rows SWORDS{MODE, 5, 10};
constexpr Rows SWORD_UPGRADES{MODE, 11, 12};
constexpr Rows REBOUNDS{MODE, 13, 16};
constexpr Rows REBOUNDS_OF_ONE_SWORD{MODE, 17, 17};
constexpr Rows BROKEN_SWORDS{MODE, 18, 18};
constexpr Rows PARTNERS{MODE, 19, 26};
constexpr Rows KILLS{MODE, 34, 37};
constexpr Rows SKILLS_OWNED{MODE, 42, 42};
constexpr Rows SUMMONS_OWNED{MODE, 43, 43};
constexpr Rows SUMMONS_SEEN{MODE, 44, 44};
constexpr Rows MAX_MP_LEVEL{MODE, 45, 45};
constexpr Rows KINDS_FOUND{MODE, 46, 48};
}  // namespace Normal

namespace Endless {
constexpr auto MODE = CurrentGameMode::Endless;
constexpr Rows ROUND{MODE, 0, 7};
constexpr Rows KILLS{MODE, 8, 11};
constexpr Rows PARTNERS{MODE, 12, 15};
constexpr Rows KINDS_OF_PARTNER{MODE, 16, 17};
constexpr Rows SWORDS{MODE, 18, 18};
constexpr Rows MP{MODE, 19, 19};
constexpr Rows DURABILITY_LEVEL{MODE, 20, 20};
constexpr Rows SUMMONS_CALLED{MODE, 21, 21};
constexpr Rows ALL_KILLS{MODE, 22, 22};
constexpr Rows ITEM_BOXES{MODE, 23, 23};
constexpr Rows SWORD_UPGRADES{MODE, 24, 24};
}  // namespace Endless

/// The kinds from these on come out of the gacha.
constexpr int FIRST_RARE_SWORD = 3;
constexpr int FIRST_RARE_PARTNER = 4;
/// Each of those partners has an achievement, whose tag is this much above the partner's id.
constexpr int PARTNER_TAG_OFFSET = 25;

template <class Test>
int countIds(int first, int end, Test test) {
    int count = 0;
    for (int id = first; id < end; ++id) count += test(id) ? 1 : 0;
    return count;
}

int countOwned(SkillType type, int skills) {
    return countIds(0, skills, [type](int id) { return SkillManager::getInstance().isSkillEnabled(type, id); });
}

int countUnlocked(WeaponType type, int first, int end) {
    return countIds(first, end, [type](int id) { return WeaponManager::getInstance().isUnlocked(type, id); });
}

}  // namespace

void AchievementManager::advance(Rows rows, Progress progress, std::int64_t amount) {
    // Only endless is told apart: in any other current mode the normal rows move.
    if (isEndless() != (rows.mode == CurrentGameMode::Endless)) return;
    for (int row = rows.first; row <= rows.last; ++row) advance(records(rows.mode)[row], progress, amount);
}

void AchievementManager::advance(AchievementData& record, Progress progress, std::int64_t amount) {
    // A finished record is frozen, which also keeps finish() from running twice.
    if (record.finished) return;
    // Set can lower the count, while Raise keeps the best so far: after 40, a 25 gives 25 with Set
    // and 40 with Raise.
    switch (progress) {
        case Progress::Add: record.done = saturatingAdd(record.done, amount); break;
        case Progress::Set: record.done = amount; break;
        case Progress::Raise: record.done = std::max(record.done, amount); break;
    }
    if (record.done >= record.requirement) finish(record);
}

void AchievementManager::finish(AchievementData& record) {
    // Marked first, because popUpMessageCall() saves too. That call returns without saving when
    // the message was shown before, so the save at the end is still needed.
    record.finished = true;
    popUpMessageCall(record.tag, record.mode);
    saveData();
}

void AchievementManager::finishCoinAchievements() {
    const TrillionNumber coins = GameManager::getInstance().getNormalCoin();
    // Coins can outgrow 64 bits, so these records compare requirementNumber and leave `done`
    // alone. The normal table is read whatever the mode: checkMoney() keeps endless out,
    // loadData() does not.
    for (AchievementData& record : normal_) {
        if (record.countsCoins() && !record.finished && coins > record.requirementNumber) finish(record);
    }
}

void AchievementManager::clearStage(int tag) {
    AchievementData* record = find(tag, Normal::MODE);
    if (isEndless() || !record || record->finished) return;
    // Counts here and not through advance(), whose finish() would pop up a message. A clear that
    // falls short is saved too: with a requirement of 3, the second one stores 2.
    record->finished = ++record->done >= record->requirement;
    saveData();
}

void AchievementManager::addWeapon() {
    advance(Normal::SWORDS);
    advance(Endless::SWORDS);
}

void AchievementManager::upgradeWeapon() {
    advance(Normal::SWORD_UPGRADES);
    advance(Endless::SWORD_UPGRADES);
}

void AchievementManager::checkRebouns() {
    advance(Normal::REBOUNDS);
}

void AchievementManager::checkOneWeaponRebouns(std::int64_t rebounds) {
    advance(Normal::REBOUNDS_OF_ONE_SWORD, Progress::Raise, rebounds);
}

void AchievementManager::breakWeapon() {
    advance(Normal::BROKEN_SWORDS);
}

void AchievementManager::helpPartner(int partnerId) {
    advance(Normal::PARTNERS);
    advance(Endless::PARTNERS);
    if (isEndless()) {
        // Partners 4, 4 and 7 add three to the helpers above but only two kinds here.
        if (std::ranges::count(helpedPartners_, partnerId) > 0) return;
        // Listed before advance(), since finishing a row writes this list to the save as well.
        helpedPartners_.push_back(partnerId);
        advance(Endless::KINDS_OF_PARTNER);
    } else if (partnerId >= FIRST_RARE_PARTNER && partnerId < PARTNER_WEAPON_COUNT) {
        // Partner 4 has tag 29. A tag missing from the table is passed over.
        AchievementData* own = find(partnerId + PARTNER_TAG_OFFSET, Normal::MODE);
        if (own) advance(*own, Progress::Add, 1);
    }
}

void AchievementManager::killMonster() {
    advance(Normal::KILLS);
    advance(Endless::KILLS);
}

void AchievementManager::checkMoney() {
    if (!isEndless()) finishCoinAchievements();
}

void AchievementManager::checkSkill() {
    advance(Normal::SKILLS_OWNED, Progress::Set, countOwned(SkillType::Passive, PASSIVE_SKILL_COUNT));
}

void AchievementManager::checkActiveSkill() {
    const auto seen = [](int id) {
        return SkillManager::getInstance().isActiveSkillHasActivated(static_cast<SummonKind>(id));
    };
    // Counts afresh and sets the total, so calling this again adds nothing twice.
    advance(Normal::SUMMONS_OWNED, Progress::Set, countOwned(SkillType::Active, SUMMON_COUNT));
    advance(Normal::SUMMONS_SEEN, Progress::Set, countIds(0, SUMMON_COUNT, seen));
}

void AchievementManager::checkMP() {
    // advance() checks the mode itself, but the direct write below does not, so endless has to
    // leave here.
    if (isEndless()) return;
    const std::int64_t level = SkillManager::getInstance().getSkillLevel(SkillType::Passive, PassiveSkill::MaxMP);
    // This one goes on counting when it is finished.
    normal_[Normal::MAX_MP_LEVEL.first].done = level;
    advance(Normal::MAX_MP_LEVEL, Progress::Set, level);
}

void AchievementManager::checkUnlockWeapon() {
    advance(Normal::KINDS_FOUND, Progress::Raise,
            countUnlocked(WeaponType::Player, FIRST_RARE_SWORD, PLAYER_WEAPON_COUNT) +
                countUnlocked(WeaponType::Partner, FIRST_RARE_PARTNER, PARTNER_WEAPON_COUNT));
}

void AchievementManager::checkRound(std::int64_t round) {
    advance(Endless::ROUND, Progress::Set, round);
}

void AchievementManager::checkCurrentMP(int mp) {
    // Follows the value down as well as up; the row finishes at the first call that meets the
    // requirement.
    advance(Endless::MP, Progress::Set, mp);
}

void AchievementManager::checkRebounsSkillLevel(std::int64_t level) {
    advance(Endless::DURABILITY_LEVEL, Progress::Set, level);
}

void AchievementManager::checkActiveSkillCallingTime(int count) {
    advance(Endless::SUMMONS_CALLED, Progress::Add, count);
}

void AchievementManager::checkAllKillRound(int count) {
    advance(Endless::ALL_KILLS, Progress::Add, count);
}

void AchievementManager::checkItemBoxHit(int count) {
    advance(Endless::ITEM_BOXES, Progress::Add, count);
}

}  // namespace quorravel
