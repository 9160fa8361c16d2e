#include "bot/Arrivals.h"

#include "engine/base/Format.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"

namespace quorravel {

std::string Arrivals::takeNews() {
    const auto& weapons = WeaponManager::getInstance();
    const auto& skills = SkillManager::getInstance();
    std::string news;
    const auto look = [&](const std::string& kind, int count, const auto& has) {
        std::string numbers;
        for (int id = 0; id < count; ++id) {
            if (has(id) && known_.emplace(kind, id).second) numbers += format(" %d", id);
        }
        if (!numbers.empty()) news += (news.empty() ? "" : ", ") + kind + numbers;
    };
    look("swords", PLAYER_WEAPON_COUNT, [&](int id) { return weapons.isUnlocked(WeaponType::Player, id); });
    look("partners", PARTNER_WEAPON_COUNT, [&](int id) { return weapons.isUnlocked(WeaponType::Partner, id); });
    look("skills", PASSIVE_SKILL_COUNT, [&](int id) { return skills.isSkillEnabled(SkillType::Passive, id); });
    look("summons", SUMMON_COUNT, [&](int id) { return skills.isSkillEnabled(SkillType::Active, id); });
    return news.empty() ? "nothing" : news;
}

}  // namespace quorravel
