#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "core/GameConstant.h"
#include "data/SkillData.h"
#include "engine/base/Object.h"
#include "engine/base/Singleton.h"
#include "number/TrillionNumber.h"

namespace quorravel {

class BoardManager;

/// The skills that coins buy, and the MP that calls the summons among them. Each mode has its own.
///
/// Where a skill is named by type and id, the id is a `PassiveSkill::Id` or the number of a `SummonKind`.
class SkillManager : public Singleton<SkillManager> {
public:
    static constexpr int BASIC_MAX_MP = 2;
    /// By `SummonKind`.
    static constexpr std::array<int, SUMMON_COUNT> SUMMON_MP_COST{1, 2, 3, 4};

    SkillManager();
    void refreshLanguage();
    void setGameMode(CurrentGameMode mode);
    bool checkIsCurrentGameMode(CurrentGameMode mode) const { return mode_ == mode; }
    void setUI(BoardManager* board);
    void releaseUI();

    // Buying, and what it brings (SkillManager.cpp).

    bool isSkillBuyEnabled(SkillType type, int id) const;
    /// The caller has paid already.
    void upgradeSkill(SkillType type, int id);
    bool isSkillEnabled(SkillType type, int id) const { return skill(type, id).enabled; }
    bool isSkillLevelMax(SkillType type, int id) const { return skill(type, id).maxed; }
    std::int64_t getSkillLevel(SkillType type, int id) const { return skill(type, id).level; }
    TrillionNumber getSkillCost(SkillType type, int id) const { return skill(type, id).cost; }
    std::string getTitle(SkillType type, int id) const;
    std::string getDescription(SkillType type, int id) const { return skill(type, id).description; }
    std::string getEffectDisplay(SkillType type, int id) const;

    float getCoinEffect() const { return multiplier(PassiveSkill::Coins); }
    float getCriticalEffect() const { return multiplier(PassiveSkill::Critical); }
    float getCoffinEffect() const { return multiplier(PassiveSkill::Coffin); }
    float getTradeBoxEffect() const { return 1; }
    std::int64_t getWeaponAttackEffect() const { return bonus(PassiveSkill::SwordAttack); }
    std::int64_t getWeaponDurabilityEffect() const { return bonus(PassiveSkill::Durability); }

    void saveData();
    void loadData();
    /// For a new game: all but the coffin skill is forgotten.
    void resetData();
    /// For a game over: the MP is lost, and swords are cheap again.
    void resetGame();

    // MP and summons (SkillSummons.cpp).

    void addMP();
    void useMP(SummonKind kind);
    int getMp() const { return mp_; }
    int getMaxMp() const { return maxMp_; }

    /// There is MP enough. Also true of a summon that is not bought, whose button leads to the upgrades.
    bool isSummonSkillEnabled(SummonKind kind) const;
    bool isSkillActivated(SummonKind kind) const { return summons_[toInt(kind)].active; }
    bool isActiveSkillHasActivated(SummonKind kind) const { return summons_[toInt(kind)].hasActivated; }
    /// The caller pays the MP.
    void activateActiveSkill(SummonKind kind);
    void switchOffActiveSkills();
    /// Each spends one use, and tells whether the summon is still there.
    bool useUnicorn() { return useSummon(SummonKind::Unicorn); }
    bool useCarbuncle() { return useSummon(SummonKind::Carbuncle); }
    bool useGolem() { return useSummon(SummonKind::Golem); }
    bool isGolemWallHalf() const;
    /// The phoenix's strength; 0 unless it is there.
    TrillionNumber usePhoenix();
    void deactivePhoenix();

private:
    /// A blank record for an id that the table does not have.
    const SkillData& skill(SkillType type, int id) const;
    void upgradePassive(PassiveSkillData& passive);
    void upgradeSummon(ActiveSkillData& summon);
    std::string passiveEffect(const PassiveSkillData& passive) const;
    float multiplier(PassiveSkill::Id id) const;
    std::int64_t bonus(PassiveSkill::Id id) const;
    bool useSummon(SummonKind kind);
    void dismiss(SummonKind kind);
    std::int64_t usesWithItems(SummonKind kind) const;
    static void showUses(SummonKind kind, std::int64_t uses);
    void refreshMP() const;

    CurrentGameMode mode_ = CurrentGameMode::None;
    Weak<BoardManager> board_;
    int mp_ = 0;
    int maxMp_ = BASIC_MAX_MP;
    std::array<PassiveSkillData, PASSIVE_SKILL_COUNT> passives_;
    std::array<ActiveSkillData, SUMMON_COUNT> summons_;
};

}  // namespace quorravel
