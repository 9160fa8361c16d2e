/*
 * Checks the lists of swords and partners: how they are drawn, limited, saved and strengthened.
 * New weapons first wait to be added, then join those on the board, and the oldest give way when a
 * list is full. The tests compare the saved text, which shows what the next launch would load, and
 * move between scenes to make sure that the lists do not depend on objects that are gone.
 */
#include "progression/WeaponManager.h"

#include <map>

#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "stage/objects/BoardWeapon.h"
#include "stage/objects/Hero.h"
#include "support/StateTest.h"

namespace quorravel {
namespace {

constexpr auto SWORD = WeaponType::Player;
constexpr auto PARTNER = WeaponType::Partner;

struct Weapons : StateTest {
    Weapons() { play(); }
    static WeaponManager& weapons() { return WeaponManager::getInstance(); }

    static WeaponManager::Partners party(const std::vector<int>& ids) {
        WeaponManager::Partners partners;
        for (const int id : ids) {
            partners.push_back(director().getRunningScene()->add<Hero>(id, director().getRunningScene()));
        }
        return partners;
    }

    static std::string saved(const char* key) {
        weapons().saveData();
        return saves().loadData(key, "");
    }
    static std::string savedSwords() { return saved("SAVE_GAME_PLAYER_WEAPON_LIST_KEY"); }
    static std::string savedPartners() { return saved("SAVE_GAME_PARTNER_WEAPON_LIST_KEY"); }

    /// The percentage of draws that each id gets.
    static std::map<int, double> shares(int (WeaponManager::*draw)() const) {
        std::map<int, double> result;
        // Each of the 10000 draws adds a hundredth of a percent, so the shares sum to 100.
        for (int i = 0; i < 10000; ++i) result[(weapons().*draw)()] += 0.01;
        return result;
    }
};

TEST_F(Weapons, ADrawTakesTheRarestClassThatItReachesAndThatHasSomething) {
    // The classes reach down from 5, 15, 30 and 60. The second and the last are empty.
    for (const int id : {1, 6, 9}) weapons().enableWeapon(SWORD, id);
    auto swords = shares(&WeaponManager::getPlayerWeaponID);
    // A roll below 5 finds the rarest class empty and falls to the next, so sword 9 gets all of
    // the 15. Rolls from 15 to 30 go to sword 6, and the common swords take the other 70,
    // including what the empty class at 60 passes down.
    EXPECT_NEAR(swords[9], 15, 1.5);
    EXPECT_NEAR(swords[6], 15, 1.5);
    EXPECT_NEAR(swords[0] + swords[1] + swords[2], 70, 1.5);

    weapons().enableWeapon(PARTNER, 12);
    auto partners = shares(&WeaponManager::getPartnerWeaponID);
    EXPECT_NEAR(partners[12], 15, 1.5);
    for (const int id : {1, 2, 3}) EXPECT_NEAR(partners[id], 28.3, 1.5);
}

TEST_F(Weapons, TheHundredAndFirstSwordPushesOutTheOldest) {
    weapons().addWeapon(7, true);
    for (int i = 0; i < 100; ++i) weapons().addWeapon(1, i < 2);
    // Both ids lie outside the list of swords and must be ignored; otherwise the counts below
    // would be higher.
    for (const int id : {-1, 15}) weapons().addWeapon(id, true);

    EXPECT_EQ(weapons().getWeaponNumber(), 100);
    EXPECT_EQ(weapons().getWeaponNumberToAdd(), 101);
    // Only swords added with true count for the stage: the 7 and the first two of the hundred.
    EXPECT_EQ(game().getStageGetWeapon(), 3);
    EXPECT_TRUE(weapons().isUnlocked(SWORD, 7));
    EXPECT_EQ(savedSwords(), joinTexts(std::vector<std::string>(100, "1|0"), ","));

    // The sword that waited longest comes out first. With it on the board and 100 still waiting
    // there is one too many, so the 7 drops out of the list.
    EXPECT_EQ(weapons().addWeaponToBoard(), 7);
    weapons().updateWeapon({create<BoardWeapon>(SWORD, 7)});
    EXPECT_EQ(weapons().getWeaponList(), std::vector(100, 1));
}

TEST_F(Weapons, NewPartnersReplaceTheOldestThatAreNotLocked) {
    weapons().updatePartner(party({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1}), party({2, 12}));
    weapons().lockPartner(0);
    EXPECT_FALSE(weapons().isPartnerLockEnabled());
    // One lock is already the whole allowance, but lockPartner() does not check it and locks this
    // one too. Index 14 is past the 14 partners and does nothing.
    weapons().lockPartner(2);
    weapons().lockPartner(14);
    // Twelve of the 14 may stay. The partners at indexes 0 and 2 are locked, so the oldest
    // unlocked ones, 2 and 4, go.
    const std::string expected = "1|1,3|1,5|0,6|0,7|0,8|0,9|0,10|0,11|0,1|0,2|0,12|0";
    EXPECT_EQ(savedPartners(), expected) << "while two are still waiting";

    EXPECT_EQ(weapons().getOnBoardPartnerAtResetWeapon().size(), 12U);
    EXPECT_EQ(weapons().getPartnerNumberToAdd(), 0);
    EXPECT_EQ(savedPartners(), expected);
    EXPECT_TRUE(weapons().isUnlocked(PARTNER, 12));
}

TEST_F(Weapons, TheListsOutliveTheirSceneAndAStageClear) {
    // An empty party is saved as a single entry with the id -1.
    EXPECT_EQ(savedPartners(), "-1|0");
    weapons().updateWeapon({director().getRunningScene()->add<BoardWeapon>(SWORD, 4)});
    weapons().updatePartner(party({5}), {});
    // The sword and the partner were objects of the scene being left, so saving afterwards has to
    // work from what the manager kept.
    enter(SCENE_TYPE::CastleMap);
    host->frames(2);
    EXPECT_EQ(savedSwords(), "4|0");
    EXPECT_EQ(savedPartners(), "5|0");

    weapons().stageClear();
    EXPECT_EQ(weapons().getPartnerNumber(), 0);
    EXPECT_EQ(savedSwords(), "4|0");
    EXPECT_EQ(savedPartners(), "5|0");
}

TEST_F(Weapons, DamagedEntriesAreDroppedAndTheRestKept) {
    // 99 and -2 are no swords, and the empty entry and the x are no numbers. The 5 has no flag but
    // is kept, as is partner 7 below, which then counts as not locked.
    saves().saveData("SAVE_GAME_PLAYER_WEAPON_LIST_KEY", "3|0,99|0,-2|0,,x,5");
    saves().saveData("SAVE_GAME_PARTNER_WEAPON_LIST_KEY", "-1|0,4|1,13|0,0|0,7");
    weapons().loadData();
    EXPECT_EQ(weapons().getWeaponList(), (std::vector{3, 5}));
    EXPECT_EQ(weapons().getSavedPartner(), (std::vector<WeaponEntry>{{4, true}, {7, false}}));
}

TEST_F(Weapons, ItemsAndSkillsStrengthenSwords) {
    // Items 1 and 5 are owned at level 1. The text names just six items and must load all the
    // same.
    saves().saveData("SAVE_GAME_ITEM_DATA_KEY", "1,0;1,1;1,0;1,0;1,0;1,1;");
    ItemManager::getInstance().loadData();
    for (const int skill : {PassiveSkill::SwordAttack, PassiveSkill::Durability, PassiveSkill::Critical}) {
        SkillManager::getInstance().upgradeSkill(SkillType::Passive, skill);
    }
    EXPECT_EQ(weapons().getAttack(SWORD, 0), 20 + 2 + 1);
    EXPECT_EQ(weapons().getDurability(), 20 + 2);
    EXPECT_FLOAT_EQ(weapons().getCritical(SWORD, 0), 1.2f * 1.06f * 2);
}

TEST_F(Weapons, PartnersGrowWithEveryStageAndRound) {
    game().setStage(2);
    for (int i = 0; i < 41; ++i) game().addRound();
    // One term for each of the stages 0 to 2, weighted by its place: 22 + 48 + 66 = 136.
    EXPECT_EQ(weapons().getAttack(PARTNER, 1), (20 + 2) * 1 + (20 + 4) * 2 + (20 + 2) * 3);

    visitTitle(CurrentGameMode::Endless);
    for (int i = 0; i < 16; ++i) game().addRound();
    // The run starts at round 1, so 16 more make 17, and the integer division gives 2: an attack
    // of 22.
    EXPECT_EQ(weapons().getAttack(PARTNER, 1), 20 + 17 / 8);
}

}  // namespace
}  // namespace quorravel
