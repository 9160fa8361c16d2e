/*
 * Takes single skill, item, achievement and mission records through buying, saving and loading,
 * without going through their managers. The fixture boots the game first, then made builds a
 * record and runs its init, which leaves it in its starting state. Saved forms are short
 * comma-separated strings, and the tests pin down both what is written and what a damaged string
 * turns into.
 */
#include "data/AchievementData.h"
#include "data/DailyMission.h"
#include "data/ItemData.h"
#include "data/SkillData.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

constexpr auto NORMAL = CurrentGameMode::Normal;

struct Records : StateTest {
    Records() { boot(); }

    template <class Record, class... Args>
    static Record made(Args... args) {
        Record record;
        record.init(args...);
        return record;
    }
};

TEST_F(Records, ASkillIsBoughtFirstAndLevelledAfterwards) {
    auto durability = made<PassiveSkillData>(PassiveSkill::Durability);
    // The first upgrade only switches the skill on and leaves the level at 0; the second one
    // raises it to 1. The cost grows by a factor here: 260 times 1.3 is 338.
    durability.upgrade();
    EXPECT_EQ(std::tuple(durability.getSaveData(), durability.value, durability.cost), std::tuple("0,1", 2, 260));
    durability.upgrade();
    EXPECT_EQ(std::tuple(durability.getSaveData(), durability.value, durability.cost), std::tuple("1,1", 3.5f, 338));

    auto attack = made<PassiveSkillData>(PassiveSkill::SwordAttack);
    // This price grows by a fixed 50 at a time, unlike the one above.
    for (const int price : {50, 100, 150}) {
        attack.upgrade();
        EXPECT_EQ(attack.cost, price);
    }

    auto summon = made<ActiveSkillData>(0);
    for (const int uses : {5, 6, 7}) {
        summon.upgrade();
        EXPECT_EQ(summon.usesPerActivation, uses);
    }
    // Three upgrades make level 2, since the first was the purchase.
    EXPECT_EQ(summon.getSaveData(), "2,1,0");
}

TEST_F(Records, ASkillLoadsExactlyAsItWasSaved) {
    // The member pointer passed as effect lets one check serve both kinds of skill, value for
    // passive and usesPerActivation for active ones.
    const auto check = [](auto played, auto effect) {
        // The upgrade runs after the comparison, so round 0 covers a skill not yet bought. Forty
        // rounds go well beyond the cap of 5 that Critical has.
        for (int purchases = 0; purchases < 40; ++purchases, played.upgrade()) {
            auto loaded = made<decltype(played)>(played.id);
            loaded.load(NORMAL, played.getSaveData());
            // Compares for exact equality, floats included. A failure leaves only this lambda, so
            // the remaining skills are still checked.
            ASSERT_EQ(std::tie(loaded.level, loaded.enabled, loaded.maxed, loaded.cost, loaded.*effect),
                      std::tie(played.level, played.enabled, played.maxed, played.cost, played.*effect))
                << "skill " << played.id << " after " << purchases;
        }
    };
    for (int id = 0; id < PASSIVE_SKILL_COUNT; ++id) check(made<PassiveSkillData>(id), &PassiveSkillData::value);
    for (int id = 0; id < SUMMON_COUNT; ++id) check(made<ActiveSkillData>(id), &ActiveSkillData::usesPerActivation);
}

TEST_F(Records, ALevelOutOfRangeIsCappedOrDropped) {
    // Critical is capped, so 9 becomes 5. For Durability an absurd or negative level drops to 0
    // but the skill stays bought, and a string without its second field loads as not bought at
    // all.
    const struct {
        PassiveSkill::Id skill;
        const char *saved, *loaded;
    } cases[]{{PassiveSkill::Critical, "9,1", "5,1"},
              {PassiveSkill::Durability, "2000000000,1", "0,1"},
              {PassiveSkill::Durability, "-3,1", "0,1"},
              {PassiveSkill::Durability, "7", "0,0"}};
    for (const auto& [id, saved, loaded] : cases) {
        auto skill = made<PassiveSkillData>(id);
        skill.load(NORMAL, saved);
        EXPECT_EQ(skill.getSaveData(), loaded) << saved;
        EXPECT_EQ(skill.maxed, id == PassiveSkill::Critical);
    }
}

TEST_F(Records, AnItemsValueFollowsItsSavedLevel) {
    // Item levels start at 1 and each adds 2 to the value 5: level 3 gives 5 + 2 * 2 = 9, and the
    // cap of 5 gives 13.
    const struct {
        const char *saved, *loaded;
        float value;
        bool maxed;
    } cases[]{{"3,1", "3,1", 9, false},  {"9,1", "5,1", 13, true}, {"", "1,0", 5, false},
              {"-7,1", "1,1", 5, false}, {"3", "1,0", 5, false},   {"2000000000,1", "1,1", 5, false}};
    // One item serves all cases, so each load must also clear what the last one left: the empty
    // string comes right after a maxed item.
    auto item = made<ItemData>(4);
    for (const auto& [saved, loaded, value, maxed] : cases) {
        item.load(saved);
        EXPECT_EQ(std::tuple(item.getSaveData(), item.value, item.maxed), std::tuple(loaded, value, maxed)) << saved;
    }
}

TEST_F(Records, AnAchievementTakesOnlyAWholeRecord) {
    auto record = made<AchievementData>(NORMAL, 39);
    EXPECT_EQ(record.requirementNumber, 10000);
    // The count needs more than 32 bits. It is far above the requirement, yet finished stays
    // false, because the third field says so.
    record.load("5000000000,1,0,1");
    // Two of four fields are not a whole record, so nothing of it is taken, not even the 12.
    record.load("12,1");
    EXPECT_EQ(std::tuple(record.done, record.rewardGot, record.finished, record.popUpShown),
              std::tuple(5000000000, true, false, true));
}

TEST_F(Records, AMissionMayCountDownAndLosesItsTailWhenFinished) {
    auto mission = made<DailyMission>(6);
    mission.finishMission(1);
    EXPECT_EQ(mission.getDone(), 2);
    EXPECT_EQ(mission.getDescription(), "JP 6.1JP 6.2 %s");
    mission.finishMission(2);
    // With 1 and then 2 counted off, nothing is left, and a further 5 must not take the count
    // below zero.
    mission.finishMission(5);
    EXPECT_EQ(mission.getDone(), 0);
    EXPECT_EQ(mission.getDescription(), "JP 6.1");
}

}  // namespace
}  // namespace quorravel
