#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/GameConstant.h"
#include "data/AchievementData.h"
#include "engine/base/Singleton.h"

namespace quorravel {

/// Counts the achievements of both modes. The game reports its events to the hooks, each of which moves a fixed range
/// of the current mode's table; the menu finds achievements by tag and collects their diamonds.
class AchievementManager : public Singleton<AchievementManager> {
public:
    AchievementManager();
    void refreshLanguage();
    void setGameMode(CurrentGameMode mode) { mode_ = mode; }
    bool checkIsCurrentGameMode(CurrentGameMode mode) const { return mode_ == mode; }

    /// A blank record for a tag that the mode does not have.
    const AchievementData& getAchievement(int tag, CurrentGameMode mode) const;
    void updateAchievement(const AchievementData& record);
    int getUIColor(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).uiColor; }
    int getTag(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).tag; }
    std::string getTitle(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).title; }
    std::string getRequireText(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).requireText; }
    std::string getDoneText(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).doneText; }
    std::int64_t getRequirement(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).requirement; }
    std::int64_t getDone(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).done; }
    std::int64_t getReward(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).reward; }
    bool isReminder(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).reminder; }
    bool isOneTime(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).oneTime; }
    bool isFinished(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).finished; }
    bool isRewardGot(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).rewardGot; }
    bool isPopCalled(int tag, CurrentGameMode mode) const { return getAchievement(tag, mode).popUpShown; }

    void finishAndGetReward(int tag, CurrentGameMode mode);
    /// Announces an achievement, unless that has been done before.
    void popUpMessageCall(int tag, CurrentGameMode mode);
    /// Lights the top bar's notice while a reward waits.
    void updateChecking() const;
    /// Forgets the progress that only counts within one run.
    void resetRoundAchievement();

    void saveData() const;
    void loadData();

    // The hooks (AchievementHooks.cpp).

    /// Announces nothing: the result screen does.
    void clearStage(int tag);
    void addWeapon();
    void upgradeWeapon();
    void checkRebouns();
    void checkOneWeaponRebouns(std::int64_t rebounds);
    void breakWeapon();
    void helpPartner(int partnerId);
    void killMonster();
    void checkMoney();
    void checkSkill();
    void checkActiveSkill();
    void checkMP();
    void checkUnlockWeapon();
    void checkRound(std::int64_t round);
    void checkCurrentMP(int mp);
    void checkRebounsSkillLevel(std::int64_t level);
    void checkActiveSkillCallingTime(int count);
    void checkAllKillRound(int count);
    void checkItemBoxHit(int count);

    /// The rows of one mode's table that count the same thing.
    struct Rows {
        CurrentGameMode mode;
        int first;
        int last;
    };

private:
    enum class Progress { Add, Set, Raise };

    std::span<AchievementData> records(CurrentGameMode mode);
    std::span<const AchievementData> records(CurrentGameMode mode) const;
    /// −1 when there is none.
    int rowOf(int tag, CurrentGameMode mode) const;
    AchievementData* find(int tag, CurrentGameMode mode);
    bool isEndless() const { return mode_ == CurrentGameMode::Endless; }
    /// Does nothing to the rows of another mode than the current one.
    void advance(Rows rows, Progress progress = Progress::Add, std::int64_t amount = 1);
    void advance(AchievementData& record, Progress progress, std::int64_t amount);
    void finish(AchievementData& record);
    void finishCoinAchievements();

    CurrentGameMode mode_ = CurrentGameMode::None;
    std::array<AchievementData, NORMAL_ACHIEVEMENT_COUNT> normal_;
    std::array<AchievementData, ENDLESS_ACHIEVEMENT_COUNT> endless_;
    /// The kinds of partner that have helped in this endless run.
    std::vector<int> helpedPartners_;
};

}  // namespace quorravel
