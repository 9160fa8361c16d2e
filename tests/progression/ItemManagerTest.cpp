/*
 * Checks drawing items, what a drawn item brings with it, and the buffs that owned items add up
 * to. Most tests write a whole collection into the save as text and load it, which leaves the next
 * draw a known choice. Results are read from the item manager and from the weapon manager, since
 * some items hand out swords or unlock weapons.
 */
#include "progression/ItemManager.h"

#include "progression/WeaponManager.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

struct Items : StateTest {
    Items() { play(); }
    static ItemManager& items() { return ItemManager::getInstance(); }

    /// Level 0 stands for not owned.
    static void own(const std::function<int(int id)>& levelOf) {
        std::string text;
        // One "level,owned;" pair for each item in id order. An item that is not owned keeps level
        // 1 with the flag 0, so level 3 gives "3,1;" and level 0 gives "1,0;".
        for (int id = 0; id < ITEM_COUNT; ++id) text += levelOf(id) > 0 ? format("%d,1;", levelOf(id)) : "1,0;";
        saves().saveData("SAVE_GAME_ITEM_DATA_KEY", text);
        items().loadData();
    }
    static void ownAllBut(int missing) {
        // At level 5 the other items are complete, so a draw has just the missing one left to
        // give.
        own([missing](int id) { return id == missing ? 0 : 5; });
    }
};

TEST_F(Items, NineDrawsInAHundredAreRare) {
    int rare = 0;
    for (int round = 0; round < 500; ++round) {
        // Emptying the collection every 20 draws keeps completed items from thinning out the pools
        // and shifting the odds. Of 10000 draws 9 % are 900, with a standard deviation of about
        // 29.
        own([](int) { return 0; });
        for (int i = 0; i < 20; ++i) rare += items().getItem() >= 32 ? 1 : 0;
    }
    EXPECT_NEAR(rare, 900, 60);
}

TEST_F(Items, DrawsGoOnUntilEverythingIsCompleteAndStillEnd) {
    // Item 12 is complete after one draw and the others after five, whichever pool runs dry first.
    for (int i = 0; i < 38 * 5 + 1; ++i) items().getItem();
    for (int id = 0; id < LATE_ITEM_ID; ++id) EXPECT_EQ(items().getItemLevelUI(id), "complete") << id;

    const std::string complete = saves().loadData("SAVE_GAME_ITEM_DATA_KEY", "");
    const std::int64_t buff = items().getWeaponDurabilityBuff();
    // With nothing left to gain a draw must still return, and neither the saved text nor a buff
    // may change. The late item is not handed out as a substitute.
    for (int i = 0; i < 200; ++i) EXPECT_NE(items().getItem(), LATE_ITEM_ID);
    items().saveData();
    EXPECT_EQ(saves().loadData("SAVE_GAME_ITEM_DATA_KEY", ""), complete);
    EXPECT_EQ(items().getWeaponDurabilityBuff(), buff);
}

TEST_F(Items, TheLateItemWaitsForTheFirstSixStages) {
    ownAllBut(LATE_ITEM_ID);
    for (int stage = 0; stage < LATE_ITEM_STAGES; ++stage) {
        // The draw comes before the clear, so the item is still held back when only the last of
        // the needed stages is missing.
        EXPECT_NE(items().getItem(), LATE_ITEM_ID);
        game().setStage(stage);
        game().clearStage(0);
    }
    EXPECT_EQ(items().getItem(), LATE_ITEM_ID);
}

TEST_F(Items, EverySecondSwordPieceMakesASword) {
    ownAllBut(Item::SwordPiece);
    for (const int swords : {0, 1, 1, 2}) {
        ASSERT_EQ(items().getItem(), Item::SwordPiece);
        EXPECT_EQ(WeaponManager::getInstance().getWeaponNumber(), swords);
    }
    // Four pieces made two swords and read as Lv2, not as Lv4.
    EXPECT_EQ(items().getItemLevelUI(Item::SwordPiece), "Lv2");
    EXPECT_EQ(items().getEffectUI(Item::SwordPiece), "0");
}

TEST_F(Items, AWeaponItemsWeaponIsSavedWithIt) {
    constexpr auto SWORD = WeaponType::Player, PARTNER = WeaponType::Partner;
    const std::tuple<int, WeaponType, int> cases[]{{14, PARTNER, 4},  {20, PARTNER, 10}, {21, SWORD, 3},
                                                   {28, SWORD, 10},   {32, PARTNER, 11}, {34, SWORD, 12},
                                                   {35, PARTNER, 12}, {37, SWORD, 14}};
    for (const auto& [item, type, weapon] : cases) {
        ownAllBut(item);
        // The save carries over from case to case, so this makes sure that no earlier item has
        // already unlocked the weapon.
        EXPECT_FALSE(WeaponManager::getInstance().isEnabled(type, weapon)) << item;
        ASSERT_EQ(items().getItem(), item);
        // Nothing is saved by hand here: the draw itself must have stored both the item and its
        // weapon.
        relaunch();
        EXPECT_TRUE(items().getItemEnabled(item));
        EXPECT_TRUE(WeaponManager::getInstance().isEnabled(type, weapon)) << item;
    }
}

TEST_F(Items, BuffsAddUpTheItemsThatAreOwned) {
    const auto check = [](bool owned) {
        const ItemManager& buffs = items();
        // At level 3 item n is worth n + 5, and a half-level item has one pair, worth 2.
        const struct {
            // Without items a buff is neutral: 0 where it is added and 1 where it multiplies,
            // while the lock count starts from 1. With them, PartnerClass::First gets 7 from item
            // 2 plus 33 and 40 from items 28 and 35, which PartnerClass{3} gets too.
            double actual, withAll, withNone;
        } cases[]{{double(buffs.getPlayerWeaponAddBuff()), 1, 0},
                  {double(buffs.getPlayerWeaponBuff()), 6, 0},
                  {double(buffs.getPartnerWeaponBuff(PartnerClass::First)), 7 + 33 + 40, 0},
                  {double(buffs.getPartnerWeaponBuff(PartnerClass::Third)), 9 + 33 + 40, 0},
                  {double(buffs.getPartnerWeaponBuff(PartnerClass{3})), 33 + 40, 0},
                  {double(buffs.getWeaponDurabilityBuff()), 18 + 22 + 30 + 37, 0},
                  {buffs.getCriticalBuff(), 1.10 + 0.27, 1},
                  {double(buffs.getCriticalDamageBuff()), 11, 0},
                  {buffs.getTradeBoxBuff(), 1.16, 1},
                  {buffs.getTradeBoxAddBuff(), 250 + 290, 0},
                  {buffs.getCoffinHPBuffInPercentage(), 0.72, 1},
                  {buffs.getCoffinAddBuff(), 210 + 310, 0},
                  {double(buffs.getActiveSkillBuff(SummonKind::Unicorn)), 2 + 39, 0},
                  {double(buffs.getActiveSkillBuff(SummonKind::Carbuncle)), 39, 0},
                  {double(buffs.getActiveSkillBuff(SummonKind::Golem)), 2 + 20 + 38, 0},
                  {double(buffs.getActiveSkillBuff(SummonKind::Phoenix)), 2 + 24, 0},
                  {buffs.getUnicornBuff(), 1.19, 1},
                  {buffs.getCarbuncleBuff(), 23 + 1, 0},
                  {double(buffs.getExplosionDamageBuff()), 42 + 44, 0},
                  {buffs.getMPAddBuff(), 320, 0},
                  {buffs.getCoinBuff(), 1.26, 1},
                  {double(buffs.getHitMonsterMoneyBuff()), 41 + 43, 0},
                  {double(buffs.getDiamondBuff()), 34, 0},
                  {double(buffs.getPartnerLockCount()), 36 + 1, 1}};
        for (const auto& buff : cases) {
            // The loop variable refers to the array element itself, so subtracting the array's
            // start gives the row number.
            EXPECT_NEAR(buff.actual, owned ? buff.withAll : buff.withNone, 1e-5) << "row " << &buff - cases;
        }
    };
    own([](int) { return 3; });
    check(true);
    // Owning this item alone must leave every buff in the table neutral, even
    // getHitMonsterMoneyBuff(), which reaches 41 + 43 with the full collection.
    own([](int id) { return id == Item::HitCoins2 ? 3 : 0; });
    check(false);
}

TEST_F(Items, TheContinueItemBringsSwords) {
    game().gameOver(true);
    EXPECT_EQ(WeaponManager::getInstance().getWeaponNumber(), 0);
    own([](int id) { return id == Item::ContinueSwords ? 1 : 0; });
    game().gameOver(true);
    EXPECT_EQ(WeaponManager::getInstance().getWeaponNumber(), 31);
}

}  // namespace
}  // namespace quorravel
