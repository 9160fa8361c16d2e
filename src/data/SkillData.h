#pragma once

#include <cstdint>
#include <string>

#include "core/GameConstant.h"
#include "number/TrillionNumber.h"

namespace quorravel {

/// The ids of the passive skills. They convert to int, since the upgrade menu goes through them by number.
namespace PassiveSkill {
enum Id { ExtraSword, Durability, SwordAttack, MaxMP, Coins, Critical, Coffin };
}
inline constexpr int PASSIVE_SKILL_COUNT = 7;
inline constexpr int SUMMON_COUNT = 4;

/// What the two kinds of skill have in common. A skill is a row of its table, bought once and then levelled.
struct SkillData {
    int id = 0;
    std::int64_t level = 0;
    /// The skill has been bought.
    bool enabled = false;
    bool maxed = false;
    TrillionNumber cost;
    float costFactor = 0;
    std::string title;
    std::string description;
    /// A pattern that takes the effect as one text.
    std::string effectText;

protected:
    void readTexts(SkillType type);
};

/// A skill that works all the time.
struct PassiveSkillData : SkillData {
    static constexpr int NO_MAX_LEVEL = -1;

    std::int64_t maxLevel = 0;
    float value = 0;
    /// What buying the skill adds to the value, and what each level after that does.
    float firstStep = 0;
    float step = 0;

    void init(int skillId);
    void reset() { init(id); }
    void refreshLanguage() { readTexts(SkillType::Passive); }
    void upgrade();
    std::string getSaveData() const;
    /// An empty text means a save from before the skills shared one key.
    void load(CurrentGameMode mode, const std::string& saved);
};

/// A summon, called up during a stage for MP.
struct ActiveSkillData : SkillData {
    std::int64_t usesPerActivation = 0;
    std::int64_t usesLeft = 0;
    float usesStep = 0;
    /// The summon is on the board now, and it has been at some time.
    bool active = false;
    bool hasActivated = false;

    void init(int skillId);
    void reset() { init(id); }
    void refreshLanguage() { readTexts(SkillType::Active); }
    void upgrade();
    std::string getSaveData() const;
    void load(CurrentGameMode mode, const std::string& saved);
};

}  // namespace quorravel
