/*
 * Checks the daily login bonus and the daily missions by playing through launches on chosen dates.
 * A relaunch moves the clock, waiting lets the periodic check notice the new date, and collecting
 * the bonus allows the next day to count. Tests that need known missions write them into the save
 * before the game starts, since they are otherwise drawn at random.
 */
#include "progression/DailyManager.h"

#include <set>

#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

struct Daily : StateTest {
    static DailyManager& daily() { return DailyManager::getInstance(); }

    /// Lets the periodic check run at least once.
    void wait() { host->seconds(3.1f); }
    void comeBackAfter(std::int64_t seconds) {
        relaunch(CurrentGameMode::Normal, seconds);
        wait();
    }
    /// What the bonus's pop-up does.
    static void collect() {
        // A game that ends after this first call alone has still taken the day's bonus: the pop-up
        // does not return on the same date.
        daily().getDailyBonus();
        daily().dailyBonusObtainController(true);
        daily().updateDailyBonusPopupCallStatus(false);
    }

    static std::vector<int> missionIds() {
        std::vector<int> ids;
        for (int i = 0; i < daily().getMissionCount(); ++i) ids.push_back(daily().getMissionID(i));
        return ids;
    }
    void playWithMissions(const std::vector<int>& ids) {
        boot();
        for (const int id : ids) saves().saveData(format("SAVE_GAME_DAILY_MISSION_ENABLE_KEY_%02d_ID", id), true);
        saves().saveData("SAVE_GAME_LOGIN_COUNT_KEY", 1);
        // Today's date as the login day keeps play() from seeing a new day and drawing other
        // missions over the ones just written.
        saves().saveData("SAVE_GAME_LOGIN_DAY_KEY", DailyManager::getDateText(0));
        play();
    }
};

TEST_F(Daily, SevenDaysPayTheirBonusesAndStartOverHoweverLongTheGaps) {
    play();
    wait();
    int diamonds = 0;
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        ASSERT_EQ(daily().getLoginDay(), day);
        EXPECT_TRUE(daily().isDailyBonusPopupCalled());
        EXPECT_EQ(daily().getCurrentDailyBonusDescription(), format("JP day %d", day));
        collect();
        // The day's number is also its diamonds, so the sum is 28 after the first week and 31
        // after the two days that follow. The macro evaluates its arguments once, so the addition
        // happens once a round.
        EXPECT_EQ(game().getDiamond(), diamonds += day);

        comeBackAfter(60);
        EXPECT_FALSE(daily().isDailyBonusPopupCalled());
        comeBackAfter(day * DAY);
    }
}

TEST_F(Daily, ADayThatIsNotCollectedWaits) {
    play();
    wait();
    comeBackAfter(3 * DAY);
    EXPECT_EQ(daily().getLoginDay(), 1);
    EXPECT_TRUE(daily().isDailyBonusPopupCalled());
    collect();
    // The day that was held back is counted by the next periodic check, without another launch.
    wait();
    EXPECT_EQ(daily().getLoginDay(), 2);
}

TEST_F(Daily, AnyOtherDateIsANewDayEvenAnEarlierOne) {
    play();
    wait();
    collect();
    comeBackAfter(-60);
    EXPECT_EQ(daily().getLoginDay(), 1);
    // The saved date is compared for being different, not for being earlier, so going back a day
    // counts as well, while going back a minute stays within the date.
    comeBackAfter(-DAY);
    EXPECT_EQ(daily().getLoginDay(), 2);
}

TEST_F(Daily, ADayBringsThreeDifferentMissionsAndTheOneForAll) {
    play();
    std::set<int> seen;
    for (int i = 0; i < 50; ++i) {
        daily().refreshDailyMission();
        const std::vector<int> ids = missionIds();
        ASSERT_EQ(ids.size(), 4U);
        EXPECT_TRUE(ids[0] < ids[1] && ids[1] < ids[2] && ids[2] < ids[3] && ids[3] == 10);
        seen.insert(ids.begin(), ids.end());
    }
    // Ten ordinary missions and number 10, which comes with every draw. If three of ten are drawn
    // evenly, a given one is missed 50 times in a row with a chance of 0.7^50, about 2 in 100
    // million.
    EXPECT_EQ(seen.size(), 11U);
}

TEST_F(Daily, MissionsAreDrawnOnceADayEvenIfTheGameEndsBeforeTheBonusIsConfirmed) {
    playWithMissions({1, 2, 3, 10});
    wait();
    daily().getDailyBonus();
    daily().clearDailyMissionMonster(2);

    comeBackAfter(60);
    wait();
    EXPECT_EQ(missionIds(), (std::vector{1, 2, 3, 10}));
    EXPECT_EQ(daily().getMissionDone(1), 2);
    EXPECT_FALSE(daily().isDailyBonusPopupCalled());

    comeBackAfter(DAY);
    // The default of -1 tells a count that was reset to 0 from a key that was never written.
    EXPECT_EQ(saves().loadData("SAVE_GAME_DAILY_MISSION_DONE_KEY_02_ID", -1), 0);
}

TEST_F(Daily, EventsAdvanceEveryMissionOfTheirTypeButNotInEndlessMode) {
    playWithMissions({2, 7, 9, 10});
    for (int i = 0; i < 3; ++i) game().addMonsterKilled();
    EXPECT_EQ(daily().getCurrentDailyMissionStatus(), "2 of 4");
    // The last mission counts the other finished ones: the three kills completed missions 2 and 9,
    // so it stands at 2. The money mission below stops at its goal of 1000 however much comes in,
    // and finishing it completes this one too.
    EXPECT_EQ(daily().getMissionDone(3), 2);

    visitTitle(CurrentGameMode::Endless);
    daily().clearDailyMissionGetMoney(5000);
    EXPECT_EQ(daily().getMissionDone(1), 0);

    visitTitle();
    game().addCoin(TrillionNumber::largest(), true);
    EXPECT_EQ(daily().getMissionDone(1), 1000);
    EXPECT_EQ(daily().getCurrentDailyMissionStatus(), "4 of 4");
}

TEST_F(Daily, AMissionPaysAllOfItsReward) {
    playWithMissions({0, 1, 2, 10});
    daily().clearDailyMissionGetItemBox(3);
    // Four missions have the indexes 0 to 3, so -1 and 4 must pay nothing.
    for (const int index : {-1, 4, 0}) daily().getMissionReward(index);

    relaunch();
    EXPECT_TRUE(daily().isMissionRewardGet(0));
    EXPECT_EQ(std::tuple(game().getStageCoin(), game().getDiamond()), std::tuple(50, 1));
    EXPECT_EQ(WeaponManager::getInstance().getWeaponNumber(), 2);
    EXPECT_EQ(SkillManager::getInstance().getMp(), 1);
}

TEST_F(Daily, TellsTheTimeUntilMidnight) {
    play();
    const std::tm now = Calendar::toLocal(calendar().now());
    // Moves the clock to 10:00 local time plus the seconds it already had; the step is negative
    // when it is later than that.
    calendar().advance((10 - now.tm_hour) * HOUR - now.tm_min * 60);
    EXPECT_EQ(daily().getRefreshTime(), "13h 59m");
    calendar().advance(5 * 60);
    EXPECT_EQ(daily().getRefreshTime(), "13h 55m");
}

}  // namespace
}  // namespace quorravel
