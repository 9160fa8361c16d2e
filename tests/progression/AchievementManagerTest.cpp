/*
 * Checks which achievement rows move when something happens in the game, and what becomes of that
 * progress later. The tests start a mode, trigger events through the managers and read the rows
 * back by their position in that mode's table. Normal and endless play have separate tables, and
 * an event may move only the one being played. The later tests follow progress through finishing,
 * rewards, relaunches and the end of a run. All of it works on shared manager instances, so the
 * order of the events matters.
 */
#include "progression/AchievementManager.h"

#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

constexpr auto NORMAL = CurrentGameMode::Normal;
constexpr auto ENDLESS = CurrentGameMode::Endless;

struct Achievements : StateTest {
    static AchievementManager& achievements() { return AchievementManager::getInstance(); }

    static const AchievementData& row(int position, CurrentGameMode mode = NORMAL) {
        // Turns a position into the tag the manager asks for. Endless tags run backwards: position
        // 0 has tag 24 and position 17 has tag 7.
        return achievements().getAchievement(mode == NORMAL ? SmallTables::normalTag(position) : 24 - position, mode);
    }

    /// The rows with any progress, which is then wiped: "5 6 7".
    static std::string takeMovedRows(CurrentGameMode mode) {
        std::vector<int> moved;
        for (int i = 0; i < (mode == NORMAL ? NORMAL_ACHIEVEMENT_COUNT : ENDLESS_ACHIEVEMENT_COUNT); ++i) {
            AchievementData record = row(i, mode);
            // Reads the count and sets it to 0 in one step, on a copy that is then written back.
            // Only the count is wiped; the record's other fields stay as the event left them.
            if (std::exchange(record.done, 0) > 0) moved.push_back(i);
            achievements().updateAchievement(record);
        }
        return joinInts(moved, " ");
    }
};

TEST_F(Achievements, EachEventMovesItsOwnRowsOfTheCurrentMode) {
    const auto buy = [](SkillType type, int id) { SkillManager::getInstance().upgradeSkill(type, id); };
    const auto buyTwice = [&](int id) {
        for (int i = 0; i < 2; ++i) buy(SkillType::Passive, id);
    };
    // The two columns list the rows expected to move when that mode is played. The cases run in
    // order on the same state, so skills and weapons gained in one are still there for the next.
    const struct {
        std::function<void()> event;
        const char *normal, *endless;
    } cases[]{{[&] { buy(SkillType::Passive, PassiveSkill::ExtraSword); }, "5 6 7 8 9 10 42", "18"},
              {[] { achievements().upgradeWeapon(); }, "11 12", "24"},
              {[] { achievements().checkRebouns(); }, "13 14 15 16", ""},
              {[] { achievements().checkOneWeaponRebouns(2); }, "17", ""},
              {[] { achievements().breakWeapon(); }, "18", ""},
              {[] { achievements().helpPartner(3); }, "19 20 21 22 23 24 25 26", "12 13 14 15 16 17"},
              {[] { achievements().helpPartner(12); }, "19 20 21 22 23 24 25 26 52", "12 13 14 15 16 17"},
              {[] { game().addMonsterKilled(); }, "34 35 36 37", "8 9 10 11"},
              {[&] { buy(SkillType::Active, 0); }, "43", ""},
              {[] { SkillManager::getInstance().activateActiveSkill(SummonKind::Unicorn); }, "43 44", ""},
              {[&] { buyTwice(PassiveSkill::Durability); }, "42", "20"},
              {[&] { buyTwice(PassiveSkill::MaxMP); }, "42 45", ""},
              {[] { WeaponManager::getInstance().addWeapon(2, false); }, "", ""},
              {[] { WeaponManager::getInstance().addWeapon(3, false); }, "46 47 48", ""},
              {[] { achievements().clearStage(6); }, "50", ""},
              {[] { game().addRound(); }, "", "0 1 2 3 4 5 6 7"},
              {[] { SkillManager::getInstance().addMP(); }, "", "19"},
              {[] { achievements().checkActiveSkillCallingTime(1); }, "", "21"},
              {[] { achievements().checkAllKillRound(1); }, "", "22"},
              {[] { achievements().checkItemBoxHit(1); }, "", "23"}};
    for (const CurrentGameMode mode : {NORMAL, ENDLESS}) {
        play(mode);
        // Starting a mode may move rows too, so both tables are cleared before the first case.
        for (const CurrentGameMode table : {NORMAL, ENDLESS}) takeMovedRows(table);
        for (const auto& each : cases) {
            // The loop variable refers into the array, so this difference is the index of the
            // failing case.
            SCOPED_TRACE(&each - cases);
            each.event();
            // Both tables are read after each event. The one for the other mode must come back
            // empty, and reading it also clears it for the next case.
            EXPECT_EQ(takeMovedRows(NORMAL), mode == NORMAL ? each.normal : "");
            EXPECT_EQ(takeMovedRows(ENDLESS), mode == ENDLESS ? each.endless : "");
        }
    }
}

TEST_F(Achievements, FinishingAnnouncesSavesAndStopsCounting) {
    play();
    for (const int rebounds : {2, 1}) achievements().checkOneWeaponRebouns(rebounds);
    // The row keeps the best single result: 2 followed by 1 stays 2, and is neither added up to 3
    // nor replaced.
    EXPECT_EQ(row(17).done, 2);
    for (int i = 0; i < 5; ++i) achievements().breakWeapon();
    achievements().clearStage(0);

    relaunch();
    // Five weapons were broken, but the count stops at 3, where the row is finished. No save was
    // requested before the relaunch, so finishing has to store it.
    EXPECT_EQ(row(18).getSaveData(), "3,0,1,1");
    EXPECT_EQ(row(0).getSaveData(), "1,0,1,0") << "the result screen announces this one";

    achievements().finishAndGetReward(row(18).tag, NORMAL);
    achievements().resetRoundAchievement();
    EXPECT_EQ(game().getDiamond(), 2);
    // Taking the reward turns the second value from 0 to 1. The reset clears the unfinished row 17
    // but leaves this finished one alone.
    EXPECT_EQ(row(18).getSaveData(), "3,1,1,1");
    EXPECT_EQ(row(17).done, 0);
}

TEST_F(Achievements, OnlyTheNormalPurseCountsForTheCoinAchievements) {
    play(ENDLESS);
    // Far more than the 1001 coins that finish row 38 below, yet earned in endless play, so it
    // must not count even after a save and a return to the title.
    game().addCoin(1000000, true);
    game().saveGame();
    visitTitle();
    EXPECT_FALSE(row(38).finished);

    game().addCoin(1000, false);
    EXPECT_FALSE(row(38).finished);
    // Tests the edge: 1000 coins were not enough and one more is, while the next row stays open.
    game().addCoin(1, false);
    EXPECT_TRUE(row(38).finished);
    EXPECT_FALSE(row(39).finished);
}

TEST_F(Achievements, AKindOfPartnerCountsOnceInAnEndlessRun) {
    play(ENDLESS);
    achievements().helpPartner(4);
    game().saveGame();
    relaunch(ENDLESS);
    achievements().helpPartner(4);
    // Row 12 counts each help, row 17 each kind of partner. The second help comes after a
    // relaunch, so the kinds already met must be part of the save.
    EXPECT_EQ(row(12, ENDLESS).done, 2);
    EXPECT_EQ(row(17, ENDLESS).done, 1);

    // The end of the run forgets the kinds met but keeps the progress, so the same partner now
    // takes row 17 from 1 to 2.
    game().gameOver(false);
    achievements().helpPartner(4);
    EXPECT_EQ(row(17, ENDLESS).done, 2);
}

}  // namespace
}  // namespace quorravel
