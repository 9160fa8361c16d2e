/*
 * Checks countdowns, play time and the reward for time away. Time passes in two ways:
 * host->seconds() runs the game, while leaveFor() and a relaunch with a number of seconds move the
 * calendar while the game is not running. The time away is counted from the time of the last save,
 * so the tests save first and then move the clock. Each rule is tried with the game in the
 * background, closed, or both.
 */
#include "core/AppDelegate.h"
#include "engine/storage/KeyValueStore.h"
#include "progression/DailyManager.h"
#include "services/NotificationManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

struct Timers : StateTest {
    Timers() {
        play();
        // Keeps the daily schedule out of the long stretches of time that the tests run through.
        DailyManager::getInstance().cancelSchedule();
    }
    // The clock has to move between the two calls, since the game compares the times of leaving
    // and coming back. Negative seconds set it back.
    void leaveFor(std::int64_t seconds) {
        app.applicationDidEnterBackground();
        calendar().advance(static_cast<double>(seconds));
        app.applicationWillEnterForeground();
    }

    AppDelegate app;
};

TEST_F(Timers, PlayTimeCountsOnlyInTheStageButTheDiamondsComeNearerEverywhere) {
    enter(SCENE_TYPE::Stage);
    host->seconds(61.5f);
    enter(SCENE_TYPE::CastleMap);
    host->seconds(60);
    // Only the 61.5 seconds in the stage count as play time. The countdown of ten minutes has lost
    // 121.5 seconds in both scenes together.
    EXPECT_EQ(game().getPlayTimeMinute(), 1);
    EXPECT_EQ(game().getRewardTimerUI(), "07：59");

    host->seconds(60);
    EXPECT_TRUE(saves().loadData("SAVE_GAME_FIRST_TIME_SPEED_UP_KEY", false));
    // Brings the total to 599.5 seconds, just short of the ten minutes; the next two seconds pass
    // them.
    host->seconds(418);
    EXPECT_FALSE(game().isDiamondRewardEnabled());
    host->seconds(2);
    EXPECT_TRUE(game().isDiamondRewardEnabled());
}

// One hour pays 5 percent of the purse and two hours or more 10 percent, so three days pay no more
// than two hours. An empty purse still gets 10 coins, and a clock set back pays nothing.
TEST_F(Timers, AnHourOrMoreAwayPaysAShareOfThePurse) {
    const struct {
        int coins;
        std::int64_t away;
        int reward;
    } cases[]{{1000, HOUR - 1, 0},         {1000, HOUR, 50},     {1000, 2 * HOUR, 100}, {0, 90 * 60, 10},
              {1000000, 5 * HOUR, 100000}, {1000, -5 * HOUR, 0}, {1000, 3 * DAY, 100}};
    // The case of three days follows the clock set back by five hours. It is long enough to pay in
    // full even when counted from the later time that was saved before.
    for (const bool closed : {false, true}) {
        for (const auto& [coins, away, reward] : cases) {
            // Empties the purse, so that rewards of earlier cases do not enter the share.
            game().useCoin(game().getCoin());
            game().addCoin(coins, false);
            game().saveGame();
            closed ? relaunch(CurrentGameMode::Normal, away) : leaveFor(away);
            EXPECT_EQ(game().getCoin(), coins + reward) << away << " s away, closed: " << closed;
            EXPECT_EQ(game().getStageCoin(), 0);
        }
    }
}

TEST_F(Timers, TheRewardForTheTimeAwayIsPaidOnceAndKept) {
    game().addCoin(1000, false);
    game().saveGame();
    relaunch(CurrentGameMode::Normal, 2 * HOUR);
    visitTitle();
    EXPECT_EQ(game().getCoin(), 1100);
    // Two hours away are longer than the whole countdown, which stops at zero.
    EXPECT_EQ(game().getRewardTimerUI(), "00：00");
    relaunch();
    EXPECT_EQ(game().getCoin(), 1100);
}

TEST_F(Timers, ComingBackBeforeTheTitleHasLoadedLosesNothing) {
    game().addCoin(1000, false);
    game().saveGame();
    kill(2 * HOUR);
    boot();
    Game::getInstance();
    // This second away comes before the save is loaded. It must not replace the saved time, or the
    // two hours before it would go unpaid.
    leaveFor(1);
    play();
    EXPECT_EQ(game().getCoin(), 1100);
}

TEST_F(Timers, TheTimeOfTheLastSaveReadsAsOlderSavesWroteItAndKeepsMovingPastThirtyTwoBits) {
    constexpr const char* SAVED_AT = "SAVE_GAME_SLEEP_TIME_KEY";
    // One more than the largest signed 32-bit number.
    constexpr std::int64_t PAST_32_BITS = std::int64_t{1} << 31;
    // The first save is 3600 seconds before its launch and pays for one hour. The second lies an
    // hour before the 32-bit limit and its launch an hour after it, so the difference of 7200 has
    // to be taken in 64 bits. With no saved time there is nothing to pay.
    const struct {
        const char* saved;  // none in a new game
        std::int64_t launch;
        int reward;
    } cases[]{{"1767610800", 1'767'614'400, 50},
              {"2147480048", PAST_32_BITS + HOUR, 100},
              {"4102444800", 4'102'444'800 + HOUR, 50},
              {nullptr, PAST_32_BITS + 5, 0}};
    const auto holdCoins = [] {
        game().useCoin(game().getCoin());
        game().addCoin(1000, false);
        game().saveGame();
    };
    for (const auto& [saved, launch, reward] : cases) {
        SCOPED_TRACE(saved ? saved : "a new game");
        holdCoins();
        kill();
        // The clock is read at boot, and the saved time has to be in place before play() loads it.
        options.clock = launch;
        boot();
        saved ? saves().saveData(SAVED_AT, saved) : store().erase(SAVED_AT);
        play();
        EXPECT_EQ(game().getCoin(), 1000 + reward);
        // The time is kept as plain decimal text, as in the cases above.
        EXPECT_EQ(saves().loadData(SAVED_AT, ""), std::to_string(launch));

        holdCoins();
        leaveFor(2 * HOUR);
        EXPECT_EQ(game().getCoin(), 1100);
        EXPECT_EQ(saves().loadData(SAVED_AT, ""), std::to_string(launch + 2 * HOUR));
    }
}

TEST_F(Timers, TheTimeAwayIsTakenOffTheCountdownsButNeverAdded) {
    enter(SCENE_TYPE::Stage);
    leaveFor(125);
    // 600 - 125 = 475 seconds, which is 7:55.
    EXPECT_EQ(game().getRewardTimerUI(), "07：55");
    leaveFor(-300);
    EXPECT_EQ(game().getRewardTimerUI(), "07：55");
    // The clock is still five minutes behind the time last saved, and the time away is counted from that.
    leaveFor(3600);
    // Of the 3600 seconds 300 only make up for the clock set back. The other 3300 and the first
    // 125 make 3425 seconds, or 57 full minutes.
    EXPECT_EQ(std::pair(game().getPlayTimeHour(), game().getPlayTimeMinute()), std::pair(0, 57));
    host->seconds(1.1f);
    EXPECT_TRUE(game().isDiamondRewardEnabled());
}

// The save made while the clock is two hours slow must not move the saved time back. If it did,
// setting the clock right would look like two hours away and pay coins.
TEST_F(Timers, AClockSetBackAndThenRightAgainIsNoTimeAway) {
    enter(SCENE_TYPE::Stage);
    game().watchVideo(VideoType::SpeedUp);
    host->seconds(2.5f);
    game().addCoin(100'000, false);
    // Each look saves, at whatever time the clock says.
    const auto state = [] {
        game().saveGame();
        return format("%s coins, diamonds in %s, speed-up for %d s", game().getCoin().toString(),
                      game().getRewardTimerUI(), saves().loadData("SAVE_GAME_ADS_SPEED_TIME_KEY", 0));
    };
    for (const bool closed : {false, true}) {
        const std::string before = state();
        for (const std::int64_t clock : {-2 * HOUR, 2 * HOUR}) {
            closed ? relaunch(CurrentGameMode::Normal, clock) : leaveFor(clock);
            EXPECT_EQ(state(), before) << "clock moved by " << clock << " s, closed: " << closed;
        }
    }
}

TEST_F(Timers, ARunningWaitIsAnnouncedAtEveryLeaveAndAFinishedOneOnce) {
    host->phone().setAnswer("checkNotificationPermission", true);
    NotificationManager::getInstance().setNotifications(true);
    // The first leave announces the full ten minutes and the second 600 - 65 = 535 seconds, or
    // 8:55. The wait ends during the second, so the third leave announces 0:0 and the fourth
    // nothing.
    for (const int seconds : {65, 600, 5, 5}) leaveFor(seconds);

    std::string waits;
    for (const JavaCall& call : host->phone().callsOf("scheduleNotification")) {
        waits += format("%d:%d ", std::get<int>(call.arguments[2]), std::get<int>(call.arguments[3]));
    }
    EXPECT_EQ(waits, "10:0 8:55 0:0 ");
}

}  // namespace
}  // namespace quorravel
