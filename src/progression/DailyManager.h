#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/DailyBonus.h"
#include "data/DailyMission.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Singleton.h"

namespace quorravel {

/// The seven-day log-in bonus and the daily missions. Every few seconds it looks for a new day; the log-in day moves on
/// only once its bonus is collected, so a day skipped costs nothing. A day brings three drawn missions, and a fourth
/// for finishing those.
class DailyManager : public Singleton<DailyManager>, public TimerTarget {
public:
    /// The mission that counts the others.
    static constexpr int ALL_MISSIONS_ID = 10;
    static constexpr int DRAWN_MISSIONS = 3;

    DailyManager();
    /// Loads, and starts looking for a new day.
    void init();
    void cancelSchedule();
    void refreshLanguage();
    void saveData() const;
    void loadData();

    // The log-in bonus (DailyManager.cpp).

    void bonusController();
    /// Moves the log-in day on if it is time, and tells whether today's bonus is still open.
    bool checkBonusStatus();
    /// Whether the date has changed since the last log-in.
    bool checkDailyBonusDate() const { return getDateText(0) != lastLoginDate_; }
    static std::string getDateText(int dayOffset);
    /// 1 to 7; 0 before the first log-in.
    int getLoginDay() const { return loginDay_; }

    /// Pays the first bonus that is due.
    void getDailyBonus();
    void dailyBonusObtainController(bool got);
    bool isDailyBonusGot() const { return bonusGot_; }
    void updateDailyBonusPopupCallStatus(bool called) { bonusPopUpCalled_ = called; }
    bool isDailyBonusPopupCalled() const { return bonusPopUpCalled_; }
    std::string getCurrentDailyBonusDescription() const { return currentBonus().getDescription(); }
    Color getCurrentDailyBonusDescriptionColor() const { return currentBonus().getColor(); }
    DailyRewardType getCurrentDailyBonusType() const { return currentBonus().getRewardType(); }
    void callDailyAchievementMenu();

    // Missions. An index counts today's (DailyMissions.cpp).

    /// Draws today's missions if they are due.
    void checkMission();
    void refreshDailyMission();
    /// Changes whenever the missions are drawn, even when the same ones come again.
    int getMissionDraw() const { return missionDraw_; }
    /// Brings back today's missions from the save, unless there are some.
    void getCurrentDailyMissionInformation();

    int getMissionCount() const { return static_cast<int>(todaysMissions_.size()); }
    int getMissionID(int index) const { return mission(index).getId(); }
    std::string getMissionTitle(int index) const { return mission(index).getTitle(); }
    std::string getMissionDescription(int index) const { return mission(index).getDescription(); }
    Color getMissionColor(int index) const { return hasMission(index) ? mission(index).getColor() : Color::WHITE; }
    int getMissionDone(int index) const { return mission(index).getDone(); }
    int getMissionRequirement(int index) const { return mission(index).getRequirement(); }
    bool isMissionFinished(int index) const { return mission(index).isFinish(); }
    bool isMissionRewardGet(int index) const { return mission(index).isRewardGet(); }
    /// Pays the mission's reward.
    void getMissionReward(int index);
    std::string getCurrentDailyMissionStatus() const;
    /// The time until midnight, in words.
    std::string getRefreshTime() const;
    /// Lights the top bar's notice while a reward waits.
    void updateRewardGetNotice() const;
    void finishMissionShowPopUp(int missionId) const;

    // What the game reports. Endless mode does not count.

    void clearDailyMissionGetItemBox(int count) { advance(MissionType::ItemBox, count); }
    void clearDailyMissionHelpPartner(int count) { advance(MissionType::Partner, count); }
    void clearDailyMissionMonster(int count) { advance(MissionType::Monster, count); }
    void clearDailyMissionBigMonster(int count) { advance(MissionType::BigMonster, count); }
    void clearDailyMissionActiveSkill(int count) { advance(MissionType::Summon, count); }
    void clearDailyMissionWatchVideo(int count) { advance(MissionType::Video, count); }
    void clearDailyMissionRebonus(int count) { advance(MissionType::Rebound, count); }
    void clearDailyMissionGetMoney(const TrillionNumber& amount) { advance(MissionType::Coins, amount.toClampedInt()); }
    void clearDailyMissionSword(int count) { advance(MissionType::Sword, count); }
    /// Brings the mission that counts the others up to date.
    void clearAllDailyMission();

private:
    void startDay(int day);
    /// After the last day the calendar starts over.
    void setLoginDay(int day);
    DailyBonus* dueBonus();
    const DailyBonus& currentBonus() const;
    static void pay(const DailyReward& reward, bool toStageCoins);
    bool hasMission(int index) const { return index >= 0 && index < getMissionCount(); }
    /// A blank mission for an index outside the list.
    const DailyMission& mission(int index) const;
    /// Among that many of the first missions.
    int countFinished(int first) const;
    void advance(MissionType type, int count);

    std::array<DailyBonus, DAILY_BONUS_COUNT> bonuses_;
    int loginDay_ = 0;
    std::string lastLoginDate_ = "0";
    bool bonusGot_ = false;
    bool bonusPopUpCalled_ = false;

    std::array<DailyMission, DAILY_MISSION_COUNT> missions_;
    std::vector<int> todaysMissions_;
    bool missionRefreshDue_ = false;
    int missionDraw_ = 0;
};

}  // namespace quorravel
