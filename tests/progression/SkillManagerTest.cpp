/*
 * Checks when skills can be bought, what their texts show, how MP and summons are used up, and
 * what a reset leaves. The tests buy through upgradeSkill(), which goes through without any coins;
 * price and other conditions show in isSkillBuyEnabled(), which is asked separately. Sword skills
 * also change the weapon manager's counts, so these are read as well.
 */
#include "progression/SkillManager.h"

#include "progression/WeaponManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

constexpr auto PASSIVE = SkillType::Passive;
constexpr auto ACTIVE = SkillType::Active;

struct Skills : StateTest {
    Skills() { play(); }
    static SkillManager& skills() { return SkillManager::getInstance(); }
    static void buy(SkillType type, int id, int times = 1) {
        for (int i = 0; i < times; ++i) skills().upgradeSkill(type, id);
    }
};

TEST_F(Skills, BuyingNeedsTheCoinsAndTheGauge) {
    game().addCoin(999, false);
    EXPECT_FALSE(skills().isSkillBuyEnabled(ACTIVE, 0));
    game().addCoin(1, false);

    const auto summonsOnSale = [] {
        std::string ids;
        for (int id = 0; id < SUMMON_COUNT; ++id) ids += skills().isSkillBuyEnabled(ACTIVE, id) ? 'y' : 'n';
        return ids;
    };
    // The gauge starts at 2 and each purchase adds one. At 2 the first two summons are on sale, at
    // 3 the third and at 4 the fourth; the last purchase brings it to 5.
    for (const char* expected : {"yynn", "yyyn", "yyyy"}) {
        EXPECT_EQ(summonsOnSale(), expected);
        buy(PASSIVE, PassiveSkill::MaxMP);
    }
    game().addCoin(1000000, false);
    // A million coins rule out the price as the reason, so 5 is the gauge's upper limit.
    EXPECT_FALSE(skills().isSkillBuyEnabled(PASSIVE, PassiveSkill::MaxMP));
    EXPECT_EQ(skills().getMaxMp(), 5);
}

TEST_F(Skills, SwordsAreBoughtAndMeltedOnlyWhileNoneIsInTheAir) {
    WeaponManager& weapons = WeaponManager::getInstance();
    game().addCoin(TrillionNumber::largest(), false);
    buy(PASSIVE, PassiveSkill::ExtraSword, 20);
    EXPECT_FALSE(skills().isSkillBuyEnabled(PASSIVE, PassiveSkill::SwordAttack));
    // Twenty swords are not enough for the attack skill, because it melts 20 and one has to
    // remain: 21 - 20 = 1.
    buy(PASSIVE, PassiveSkill::ExtraSword);
    EXPECT_TRUE(skills().isSkillBuyEnabled(PASSIVE, PassiveSkill::SwordAttack));

    game().setStatus(GameStatus::WeaponsInFlight);
    EXPECT_FALSE(skills().isSkillBuyEnabled(PASSIVE, PassiveSkill::SwordAttack));
    EXPECT_FALSE(skills().isSkillBuyEnabled(PASSIVE, PassiveSkill::ExtraSword));
    game().setStatus(GameStatus::WaitingForThrow);

    buy(PASSIVE, PassiveSkill::SwordAttack);
    EXPECT_EQ(weapons.getWeaponNumber(), 1);
    EXPECT_EQ(weapons.getWeaponNumberToReduce(), 20);
    // Reading the number to melt also clears it, so the same swords are not taken away twice.
    EXPECT_EQ(weapons.getWeaponNumberToReduce(), 0);
    // 1 + 99 swords make 100, where no further one is sold.
    weapons.addDrawnWeapons(99);
    EXPECT_FALSE(skills().isSkillBuyEnabled(PASSIVE, PassiveSkill::ExtraSword));
}

TEST_F(Skills, TheTitleShowsTheLevelAndTheEffectItsValue) {
    buy(PASSIVE, PassiveSkill::Critical);
    EXPECT_EQ(skills().getTitle(PASSIVE, PassiveSkill::Critical), "JP 5.0");
    buy(PASSIVE, PassiveSkill::Critical, 2);
    // The first purchase shows the plain title, and the suffix counts the ones after it: three
    // purchases read as 2 more, and twelve as the maximum.
    EXPECT_EQ(skills().getTitle(PASSIVE, PassiveSkill::Critical), R"(JP 5.0{tag="level"}＋2{/tag})");
    buy(PASSIVE, PassiveSkill::Critical, 9);
    EXPECT_EQ(skills().getTitle(PASSIVE, PassiveSkill::Critical), R"(JP 5.0{tag="level"}MAX{/tag})");

    EXPECT_EQ(skills().getEffectDisplay(PASSIVE, PassiveSkill::Critical), "JP 5.2 45");
    EXPECT_EQ(skills().getEffectDisplay(PASSIVE, PassiveSkill::Durability), "JP 1.2 20");
    EXPECT_EQ(skills().getEffectDisplay(ACTIVE, 1), "JP 1.2 5");
}

TEST_F(Skills, MPStaysWithinItsGauge) {
    buy(ACTIVE, toInt(SummonKind::Carbuncle));
    skills().addMP();
    EXPECT_FALSE(skills().isSummonSkillEnabled(SummonKind::Carbuncle));
    // One MP was too little for the summon. Five more would make six, but the count stops at the
    // gauge's 2.
    for (int i = 0; i < 5; ++i) skills().addMP();
    EXPECT_EQ(skills().getMp(), 2);
    EXPECT_TRUE(skills().isSummonSkillEnabled(SummonKind::Carbuncle));
    skills().useMP(SummonKind::Phoenix);
    EXPECT_EQ(skills().getMp(), 0);
}

TEST_F(Skills, ASummonLastsItsUsesOrUntilTheSceneIsLeft) {
    EXPECT_FALSE(skills().useGolem());
    skills().activateActiveSkill(SummonKind::Golem);
    // One summon lasts four uses. The wall is whole after the first and half from the second on,
    // so the flag is read after each use.
    for (const bool half : {false, true, true, true}) {
        EXPECT_TRUE(skills().useGolem());
        EXPECT_EQ(skills().isGolemWallHalf(), half);
    }
    EXPECT_FALSE(skills().useGolem());
    EXPECT_FALSE(skills().isSkillActivated(SummonKind::Golem));

    skills().activateActiveSkill(SummonKind::Phoenix);
    EXPECT_EQ(skills().usePhoenix(), 5);
    game().releaseScene();
    EXPECT_EQ(skills().usePhoenix(), 0);
}

TEST_F(Skills, AGameOverCostsTheSwordSkillAndANewGameAllButTheCoffin) {
    for (int id = 0; id < PASSIVE_SKILL_COUNT; ++id) buy(PASSIVE, id);
    skills().resetGame();
    // One pair for each skill in id order. Here the second number has gone back to 0 for the first
    // skill alone; after resetData() only the last skill still has its 1.
    EXPECT_EQ(saves().loadData("SAVE_GAME_PASSIVE_SKILL_DATA_KEY", ""), "0,0;0,1;0,1;0,1;1,1;0,1;0,1;");
    skills().resetData();
    EXPECT_EQ(saves().loadData("SAVE_GAME_PASSIVE_SKILL_DATA_KEY", ""), "0,0;0,0;0,0;0,0;1,0;0,0;0,1;");
    EXPECT_EQ(skills().getMaxMp(), 2);
}

}  // namespace
}  // namespace quorravel
