// Spending coins and diamonds: the upgrades, the summons, the gacha and the weapon list.
#include "engine/widget/WebView.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "support/MenuJourney.h"
#include "ui/menus/BottomMenu.h"
#include "ui/menus/WeaponList.h"
#include "ui/menus/shop/CatalogueSlots.h"
#include "ui/menus/shop/GatChaMenu.h"
#include "ui/menus/shop/ShopMenu.h"
#include "ui/menus/shop/ShopSlot.h"
#include "ui/menus/upgrade/UpgradeMenu.h"
#include "ui/menus/upgrade/UpgradeSlot.h"

namespace quorravel {
namespace {

constexpr const char* UPGRADES = "UI/btn_party_off.png";
constexpr const char* SUMMON_TAB = "UI/btn_summon_on.png";
constexpr const char* SHOP = "UI/btn_shop_off.png";
constexpr const char* GACHA = "UI/btn_trade_off.png";
constexpr const char* DRAW_ONE = "UI/btn_trade01_off.png";
constexpr const char* DRAW_TEN = "UI/btn_trade10_off.png";
// Tests that expect a refusal start with this much, so a balance still at FORTUNE shows that
// something other than a lack of coins stopped the purchase.
const TrillionNumber FORTUNE("1000000000000000000");

class Shopping : public MenuJourney {
protected:
    static SkillManager& skills() { return SkillManager::getInstance(); }
    static TrillionNumber priceOf(int skill) { return skills().getSkillCost(SkillType::Passive, skill); }
    static std::int64_t levelOf(int skill) { return skills().getSkillLevel(SkillType::Passive, skill); }
    // Callers pass a skill's id as the row number, so this relies on the open page listing its
    // rows in the order of PassiveSkill or SummonKind. The menu has to be open first.
    SmartButton* buyButton(int row) const { return game->findAll<UpgradeSlot>().at(row)->getButton(); }

    static std::vector<std::int64_t> itemLevels() {
        std::vector<std::int64_t> levels;
        for (int id = 0; id < ITEM_COUNT; ++id) {
            const ItemManager& items = ItemManager::getInstance();
            // An item that is not enabled is written as -1, so getting it for the first time
            // changes the list even if its level is 0.
            levels.push_back(items.getItemEnabled(id) ? items.getItemLevel(id) : -1);
        }
        return levels;
    }
    /// The pictures of the items on show.
    std::vector<std::string> prizes() const {
        std::vector<std::string> pictures;
        // Repeats stay in the list: a draw of ten gives ten entries even when two prizes are the
        // same item.
        for (const Node* node : game->visibleNodes()) {
            if (node->getImageName().starts_with("UI/item_")) pictures.push_back(node->getImageName());
        }
        return pictures;
    }
};

TEST_F(Shopping, ATapBuysOneSwordAndAnEmptyPurseBuysNone) {
    const int before = swords();
    // One coin over the price: the first tap of the pair leaves exactly 1, so the second tap meets
    // a purse too small for another sword.
    setCoins(priceOf(PassiveSkill::ExtraSword) + 1);
    open(UPGRADES);
    tapTwice("UI/btn_buy_off.png");
    EXPECT_EQ(swords(), before + 1);
    EXPECT_EQ(manager().getCoin(), 1);
    press(CLOSE);
    EXPECT_EQ(count<UpgradeMenu>(), 0u);

    saveAndRelaunch();
    EXPECT_EQ(swords(), before + 1);
    EXPECT_EQ(manager().getCoin(), 1);
}

// Keeps its own account of the purse while the finger is down and compares it with the game's
// coins at the end, because the price moves with the level and the total cannot be worked out
// beforehand.
TEST_F(Shopping, HoldingUpgradesUntilTheCoinsRunShortAndPaysForEveryLevel) {
    constexpr int SKILL = PassiveSkill::Durability;
    TrillionNumber purse = priceOf(SKILL) * 30.0f;
    setCoins(purse);
    open(UPGRADES);

    const Vec2 button = buyButton(SKILL)->getWorldBox().center();
    game->touch(TouchPhase::Began, button);
    int bought = 0;
    for (int frame = 0; frame < 150; ++frame) {
        // The price is read before the frame runs. If it differs afterwards, a level was bought in
        // that frame at the old price, and that is the sum to take from the purse.
        const TrillionNumber price = priceOf(SKILL);
        game->frames();
        if (priceOf(SKILL) == price) continue;
        // Has to come before the subtraction: a TrillionNumber stops at 0 instead of going
        // negative, so an overspent purse would otherwise go unnoticed.
        ASSERT_GE(purse, price);
        purse -= price;
        ++bought;
    }
    // Read while the finger is still down. Should the release buy one more level, the coins would
    // no longer match the purse, nor the level after the relaunch this one.
    const std::int64_t level = levelOf(SKILL);
    game->touch(TouchPhase::Ended, button);
    EXPECT_GT(bought, 1);
    EXPECT_EQ(manager().getCoin(), purse);
    // Shows that the buying ended for want of coins and not because the 150 frames were over.
    EXPECT_LT(purse, priceOf(SKILL));

    saveAndRelaunch();
    EXPECT_EQ(levelOf(SKILL), level);
    EXPECT_EQ(manager().getCoin(), purse);
}

TEST_F(Shopping, CoinsThatGoWhileTheFingerIsDownBuyNothing) {
    setCoins(FORTUNE);
    open(UPGRADES);
    const int before = swords();
    const Vec2 button = buyButton(PassiveSkill::ExtraSword)->getWorldBox().center();
    game->touch(TouchPhase::Began, button);
    // The purse is emptied between press and release, so a button that checked the price only on
    // touching down would still sell the sword.
    setCoins(0);
    game->touch(TouchPhase::Ended, button);
    EXPECT_EQ(swords(), before);
}

TEST_F(Shopping, ARowThatIsLeavingBuysNothingAndFastTabsBuildOnePage) {
    setCoins(FORTUNE);
    open(UPGRADES);
    // The Ref holds on to the button while its page is being replaced, so the row can still be
    // tapped after the tab has changed.
    const Ref<Node> leaving = buyButton(PassiveSkill::Durability);
    tap(game->findImage(SUMMON_TAB));
    tap(leaving);
    EXPECT_EQ(manager().getCoin(), FORTUNE);

    // Both tabs are tapped before any time is run. Two summon pages built on top of each other
    // would show more than four slots, and a passive page left in front would fail the type check.
    tap(game->findImage("UI/btn_upgrade_on.png"));
    tap(game->findImage(SUMMON_TAB));
    game->seconds(1);
    ASSERT_EQ(count<UpgradeSlot>(), 4u);
    EXPECT_EQ(game->find<UpgradeSlot>()->getType(), SkillType::Active);
}

TEST_F(Shopping, TheAttackUpgradeMeltsTwentySwordsAndThenRefuses) {
    ASSERT_TRUE(layOut(*game, {.monsters = monsterAt(8, 0), .swords = 25}));
    setCoins(FORTUNE);
    const TrillionNumber attack = WeaponManager::getInstance().getAttack(WeaponType::Player, 0);
    open(UPGRADES);
    tap(buyButton(PassiveSkill::SwordAttack));
    game->seconds(0.5f);
    EXPECT_EQ(manager().getCoin(), FORTUNE) << "the row only asks";

    // The first tap melts 20 of the 25 swords. The 5 that remain are too few for the second, which
    // must take nothing.
    tapTwice("UI/btn_get_off.png");
    EXPECT_EQ(swords(), 5);
    EXPECT_GT(WeaponManager::getInstance().getAttack(WeaponType::Player, 0), attack);
    // Closes the dialog alone; the upgrade menu beneath it has to stay open.
    press(CLOSE);
    EXPECT_FALSE(shows("UI/skill_02_dialog.png"));
    EXPECT_EQ(count<UpgradeMenu>(), 1u);
}

TEST_F(Shopping, ALockedSummonLeadsToItsUpgradeAndOnceBoughtIsCalledOnce) {
    setCoins(FORTUNE);
    open("Skills/btn_summon_00_lock.png");
    tap(buyButton(toInt(SummonKind::Unicorn)));
    tap(buyButton(toInt(SummonKind::Golem)));
    EXPECT_FALSE(skills().isSkillEnabled(SkillType::Active, toInt(SummonKind::Golem))) << "it needs more MP first";
    press(CLOSE);

    const char* unicorn = "Skills/btn_summon_00_off.png";
    EXPECT_FALSE(game->canTap(game->findImage(unicorn))) << "no MP";
    // Two points are given so that a second call would be affordable. The double tap must still
    // spend only one, which leaves the 1 checked below.
    skills().addMP();
    skills().addMP();
    tapTwice(unicorn);
    EXPECT_FALSE(isReadyToAim(*game));
    ASSERT_TRUE(game->runUntil([] { return skills().isSkillActivated(SummonKind::Unicorn); }));
    EXPECT_EQ(skills().getMp(), 1);
    EXPECT_TRUE(settle(*game));
}

TEST_F(Shopping, EveryFifthVisitToTheUpgradesShowsAnAd) {
    std::vector<int> visitsWithAd;
    for (int visit = 1; visit <= 10; ++visit) {
        press(UPGRADES, 0.5f);
        // Looked at while the menu is still open, with any child of the overlay taken as the ad.
        // Noting the visit's number instead of a total also proves when the ads came.
        if (!director().getOverlay().getChildren().empty()) visitsWithAd.push_back(visit);
        press(CLOSE);
        game->seconds(60);
    }
    EXPECT_EQ(visitsWithAd, (std::vector{5, 10}));
}

// Each step changes one condition and, except for the last, undoes it again: the scroll position,
// a message on top and the kind of page. Counting both ways catches an ad that fails to return as
// well as one that fails to leave.
TEST_F(Shopping, TheUpgradesAdShowsOnlyAtTheTopOfAnUncoveredPassivePage) {
    open(UPGRADES);
    EXPECT_EQ(count<WebView>(), 1u);
    scrollToEnd();
    EXPECT_EQ(count<WebView>(), 0u);
    game->find<ScrollView>()->jumpToPercentVertical(0);
    EXPECT_EQ(count<WebView>(), 1u);
    const Vec2 middle = game->find<ScrollView>()->getWorldBox().center();
    game->wheel(middle, -1);
    EXPECT_EQ(count<WebView>(), 0u) << "a turn of the wheel scrolls the ad away";
    game->wheel(middle, 1);
    EXPECT_EQ(count<WebView>(), 1u);

    ui().popMessage({"over the menu"});
    game->seconds(0.5f);
    EXPECT_EQ(count<WebView>(), 0u);
    press(OK);
    EXPECT_EQ(count<WebView>(), 1u);
    press(SUMMON_TAB);
    EXPECT_EQ(count<WebView>(), 0u);
}

// Follows one purse down: 119 less 10 for a single draw is 109, less 100 for ten is 9, which is
// one short of another draw.
TEST_F(Shopping, DrawsCostTenDiamondsAnItemAndSurviveAKill) {
    setDiamonds(119);
    open(SHOP, GACHA);
    // Only the first of the two taps may draw; a second would bring the diamonds down to 99.
    tapTwice(DRAW_ONE);
    EXPECT_EQ(manager().getDiamond(), 109);
    ASSERT_TRUE(game->runUntil([&] { return game->canTap(game->findImage(DRAW_TEN)); }));
    ASSERT_EQ(prizes().size(), 1u);
    // std::size counts the closing null of the literal, hence the - 1, which leaves the 8
    // characters of the prefix. From "UI/item_12.png" that gives "12.png", and stoi stops at the
    // dot and returns 12.
    const int item = std::stoi(prizes().front().substr(std::size("UI/item_") - 1));
    EXPECT_TRUE(ItemManager::getInstance().getItemEnabled(item));
    EXPECT_TRUE(game->findText(ItemManager::getInstance().getItemName(item)));

    press(DRAW_TEN, 7);
    EXPECT_EQ(prizes().size(), 10u);
    const auto levels = itemLevels();
    tap(game->findImage(DRAW_ONE));
    tap(game->findImage(DRAW_TEN));
    // Calls the draw directly, past the buttons, so the menu itself has to refuse when 9 diamonds
    // are left.
    game->find<GatChaMenu>()->startGatCha(GatChaType::One);
    EXPECT_EQ(manager().getDiamond(), 9);
    EXPECT_EQ(itemLevels(), levels);

    // No save is requested before this, so the payment and the prizes must already have been
    // stored by the draws themselves.
    relaunch();
    EXPECT_EQ(manager().getDiamond(), 9);
    EXPECT_EQ(itemLevels(), levels);
}

TEST_F(Shopping, ASwordMadeOfDrawnShardsSurvivesAKill) {
    const int before = swords();
    // Enough for fifty draws of ten at 100 diamonds each. The loop ends at the first new sword or
    // with an empty purse, and the ASSERT_GT after it tells the two apart.
    setDiamonds(5000);
    open(SHOP, GACHA);
    while (swords() == before && manager().getDiamond() > 0) press(DRAW_TEN, 6);
    const int after = swords();
    ASSERT_GT(after, before);
    relaunch();
    EXPECT_EQ(swords(), after);
}

TEST_F(Shopping, AKillNeverPartsASkillFromItsPrice) {
    constexpr int SKILL = PassiveSkill::Durability;
    setCoins(priceOf(SKILL) * 3.0f);
    manager().saveGame();
    // Coins and price are compared as a pair, the price standing in for the skill's level because
    // it changes with each purchase.
    const auto state = [] { return std::pair(manager().getCoin(), priceOf(SKILL)); };
    const auto before = state();
    open(UPGRADES);
    tap(buyButton(SKILL));
    const auto after = state();
    // Without a real purchase both states would be equal and the last check would prove nothing.
    ASSERT_NE(after, before);
    game->seconds(1);
    relaunch();
    // The relaunch may land before or after the purchase, but not between: coins spent at the old
    // price, or a new price with the coins unspent, match neither pair.
    EXPECT_TRUE(state() == before || state() == after);
}

TEST_F(Shopping, TheShopComesBackFromAGachaThatIsClosedAtOnce) {
    open(SHOP);
    // Only 0.2 seconds pass before the close button is tapped, so the gacha is told to leave
    // almost as soon as it is opened. The shop's tabs must work afterwards.
    press(GACHA, 0.2f);
    tap(game->findImage(CLOSE));
    game->seconds(1);
    EXPECT_EQ(count<GatChaMenu>(), 0u);

    press("UI/btn_item_on.png");
    EXPECT_EQ(count<ItemSlot>(), 40u);
    press("UI/btn_swordlist_on.png");
    EXPECT_EQ(count<ItemSlot>(), 0u);
    EXPECT_EQ(count<WeaponSlot>(), 39u);
    scrollToEnd();
    EXPECT_GE(game->find<WeaponSlot>()->getWorldBox().bottom(), game->find<ScrollView>()->getWorldBox().bottom());
}

TEST_F(Shopping, ThePartnersLocksAreLimitedAndKept) {
    ASSERT_TRUE(layOut(*game, {.monsters = monsterAt(8, 0), .partners = 3}));
    const auto locks = [] {
        std::vector<bool> locked;
        for (const WeaponEntry& partner : WeaponManager::getInstance().getPartnerList())
            locked.push_back(partner.locked);
        return locked;
    };
    open("UI/frame_sword.png");
    press("WeaponList/list_char_01.png");
    press("WeaponList/list_char_02.png");
    EXPECT_EQ(locks(), (std::vector{true, false, false})) << "one lock without the item for more";
    // A press on a locked partner unlocks it, which frees the single lock for the second partner,
    // who was refused it above.
    press("WeaponList/list_char_01.png");
    press("WeaponList/list_char_02.png");
    // The lock frame is a child of the partner's picture, so its parent tells which partner is
    // shown as locked.
    EXPECT_EQ(game->findImage("WeaponList/frame_partner_lock.png")->getParent()->getImageName(),
              "WeaponList/list_char_02.png");
    press(CLOSE);

    saveAndRelaunch();
    EXPECT_EQ(locks(), (std::vector{false, true, false}));
}

}  // namespace
}  // namespace quorravel
