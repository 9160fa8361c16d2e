/*
 * Compares what the player has now with what was there at the last asking, and words the
 * difference as one line. The pairs already told and the last level total live in the object, so
 * asking uses the news up: a second call straight away names no kinds.
 */
#include "bot/Arrivals.h"

#include "core/GameManager.h"
#include "engine/base/Format.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"

namespace quorravel {
namespace {

/// Swords that were bought count as levels in the game, but not here.
std::int64_t totalLevels() {
    const auto& skills = SkillManager::getInstance();
    // The loop over the passive skills adds the extra swords back in, so they cancel out: 4 of
    // them give −4 + 4 = 0.
    std::int64_t levels = -skills.getSkillLevel(SkillType::Passive, PassiveSkill::ExtraSword);
    for (int id = 0; id < PASSIVE_SKILL_COUNT; ++id) levels += skills.getSkillLevel(SkillType::Passive, id);
    for (int id = 0; id < SUMMON_COUNT; ++id) levels += skills.getSkillLevel(SkillType::Active, id);
    return levels;
}

}  // namespace

std::string Arrivals::takeNews() {
    const auto& weapons = WeaponManager::getInstance();
    const auto& skills = SkillManager::getInstance();
    std::string news;
    const auto look = [&](const std::string& kind, int count, const auto& has) {
        std::string numbers;
        for (int id = 0; id < count; ++id) {
            // Ownership is tested first, so that a number is not noted as known before the player
            // has it.
            if (has(id) && known_.emplace(kind, id).second) numbers += format(" %d", id);
        }
        if (!numbers.empty()) news += kind + numbers + ", ";
    };
    look("swords", PLAYER_WEAPON_COUNT, [&](int id) { return weapons.isUnlocked(WeaponType::Player, id); });
    look("partners", PARTNER_WEAPON_COUNT, [&](int id) { return weapons.isUnlocked(WeaponType::Partner, id); });
    look("skills", PASSIVE_SKILL_COUNT, [&](int id) { return skills.isSkillEnabled(SkillType::Passive, id); });
    look("summons", SUMMON_COUNT, [&](int id) { return skills.isSkillEnabled(SkillType::Active, id); });

    // Endless mode has skills of its own, which start from nothing.
    const std::int64_t before = std::exchange(levels_, totalLevels());
    // `levels_` holds the new total by now: 12 before and 19 now give 7.
    return news + format("%d skill levels", GameManager::getInstance().isEndlessMode() ? levels_ : levels_ - before);
}

}  // namespace quorravel
