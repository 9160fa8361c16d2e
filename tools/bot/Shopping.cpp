/*
 * Runs the bot's errands between throws: claiming rewards, drawing swords, buying upgrades and
 * taking the speed-up. Each first finds out whether there is anything to do, then works the menus
 * through Hands and ends with backToStage(), so the next can start from a stage that takes an aim.
 * What to do and whether it worked is read from the managers, while changes to the game come from
 * taps alone. A wait that runs out of time surfaces as a BotFailure.
 */
#include "bot/Shopping.h"

#include <algorithm>
#include <optional>

#include "bot/Hands.h"
#include "core/GameManager.h"
#include "progression/AchievementManager.h"
#include "progression/DailyManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "ui/menus/upgrade/UpgradeSlot.h"
#include "ui/widgets/SmartButton.h"

namespace quorravel {
namespace {

constexpr const char* CLAIM = "UI/btn_get_achieve_off.png";
constexpr const char* DRAW_ONE = "UI/btn_trade01_off.png";
constexpr const char* DRAW_TEN = "UI/btn_trade10_off.png";
constexpr int DIAMONDS_PER_DRAW = 10;
/// Long enough for a menu's rows to slide into place.
constexpr float PAGE_SECONDS = 1.5f;
/// Nobody taps for ever: a visit to the upgrades ends after this many purchases.
constexpr int PURCHASES_PER_VISIT = 110;

struct Purchase {
    SkillType type;
    int id;
    /// It is bought when it costs no more than this share of the purse.
    float share;
};

/// The most wanted first.
constexpr Purchase WISHES[] = {
    {SkillType::Passive, PassiveSkill::SwordAttack, 0.3f}, {SkillType::Passive, PassiveSkill::Coins, 0.3f},
    {SkillType::Passive, PassiveSkill::Durability, 0.1f},  {SkillType::Passive, PassiveSkill::Critical, 0.1f},
    {SkillType::Passive, PassiveSkill::Coffin, 0.15f},     {SkillType::Passive, PassiveSkill::MaxMP, 0.2f},
    {SkillType::Passive, PassiveSkill::ExtraSword, 1},     {SkillType::Active, toInt(SummonKind::Phoenix), 0.3f},
    {SkillType::Active, toInt(SummonKind::Golem), 0.2f},   {SkillType::Active, toInt(SummonKind::Carbuncle), 0.1f},
    {SkillType::Active, toInt(SummonKind::Unicorn), 0.1f},
};

/// Melting swords pays only when they are not much better than those that coins buy, and can be bought back at once.
bool isTimeToForge() {
    constexpr int MELTED = WeaponManager::WEAPONS_PER_UPGRADE;
    const auto& weapons = WeaponManager::getInstance();
    const std::vector<int> swords = weapons.getWeaponList();
    // A list that is not full is left to grow.
    if (std::ssize(swords) < WeaponManager::MAX_WEAPONS) return false;
    TrillionNumber lost;
    for (int i = 0; i < MELTED; ++i) lost += weapons.getAttack(WeaponType::Player, swords[i]);
    const auto price = SkillManager::getInstance().getSkillCost(SkillType::Passive, PassiveSkill::ExtraSword);
    // The swords to be melted may average up to three times the attack of sword 0: 2.5 times
    // passes, 3.5 does not. The purse must also hold twice the present price of as many new
    // swords.
    return lost <= weapons.getAttack(WeaponType::Player, 0) * (3.f * MELTED) &&
           price * (2.f * MELTED) <= GameManager::getInstance().getCoin();
}

bool isWanted(const Purchase& wish) {
    const auto& skills = SkillManager::getInstance();
    if (!canBuySkill(wish.type, wish.id)) return false;
    if (wish.type == SkillType::Passive && wish.id == PassiveSkill::SwordAttack && !isTimeToForge()) return false;
    // Something new is worth a stretch.
    const float share = skills.isSkillEnabled(wish.type, wish.id) ? wish.share : std::max(wish.share, 0.5f);
    // With 1000 coins and a share of 0.1, a skill already owned may cost up to 100, but a new one
    // up to 500. A share above a half stays as it is.
    return skills.getSkillCost(wish.type, wish.id) <= GameManager::getInstance().getCoin() * share;
}

// The order of WISHES decides, not the price. The result points into that table, so it stays
// valid, but it has to be asked for again after a purchase, since purse and costs have changed.
const Purchase* nextPurchase(SkillType type) {
    const auto* wish = std::ranges::find_if(WISHES, [&](auto& each) { return each.type == type && isWanted(each); });
    return wish == std::end(WISHES) ? nullptr : wish;
}

void openPage(Hands& hands, const std::string& button) {
    hands.press(button);
    hands.game().seconds(PAGE_SECONDS);
}

void backToStage(Hands& hands) {
    // Each look closes at most one thing, so menus lying on top of each other go one by one until
    // the field takes an aim.
    hands.waitFor(
        "the menus to close", [&] { return hands.canAim(); }, [&] { hands.dismissPopUp(); });
}

void buyOnPage(Hands& hands, SkillType type) {
    for (int bought = 0; const Purchase* wish = nextPurchase(type); ++bought) {
        const bool forges = type == SkillType::Passive && wish->id == PassiveSkill::SwordAttack;
        // Past the limit, the visit ends at the next forging or summon. Other passive wishes are
        // still bought until none is affordable.
        if (bought >= PURCHASES_PER_VISIT && (forges || type == SkillType::Active)) return;
        // Looked up again for each purchase, so that no slot pointer is carried over a change in
        // the menu.
        const auto slots = hands.game().findAll<UpgradeSlot>();
        // The wish's id serves as the index of its slot, which holds only on the right page. Both
        // pages use UpgradeSlot, so the type tells them apart.
        if (wish->id >= std::ssize(slots) || slots[wish->id]->getType() != type) {
            throw BotFailure("the upgrades do not show the page that was asked for.");
        }
        // Picture and purse are noted before the tap: forging needs a second press on a button
        // with the same picture, and the purse shows afterwards whether anything was bought.
        const std::string picture = slots[wish->id]->getButton()->getImageName();
        const TrillionNumber purse = GameManager::getInstance().getCoin();
        hands.pressInList(*slots[wish->id]->getButton());
        if (forges) {
            hands.press(picture);
            hands.press(Hands::CLOSE);
        }
        // If nothing was paid, the same wish would come up again on the next round, so the visit
        // ends here.
        if (GameManager::getInstance().getCoin() == purse) return;
    }
}

bool isAchievementWaiting() {
    const CurrentGameMode mode = GameManager::getInstance().getCurrentGameMode();
    const auto& achievements = AchievementManager::getInstance();
    for (int tag = 0; tag < NORMAL_ACHIEVEMENT_COUNT; ++tag) {
        if (achievements.isFinished(tag, mode) && !achievements.isRewardGot(tag, mode)) return true;
    }
    return false;
}

// Endless mode counts as having no missions to claim, whatever the daily manager holds.
bool isMissionWaiting() {
    if (GameManager::getInstance().isEndlessMode()) return false;
    const auto& daily = DailyManager::getInstance();
    for (int index = 0; index < daily.getMissionCount(); ++index) {
        if (daily.isMissionFinished(index) && !daily.isMissionRewardGet(index)) return true;
    }
    return false;
}

void claimOnPage(Hands& hands, bool (*isWaiting)()) {
    const auto claimOne = [&] {
        for (Widget* button : hands.game().findAll<Widget>()) {
            // One reward is claimed per look, and the widgets are searched again for the next. If
            // no such button takes a touch, the look passes without a tap and the wait goes on.
            if (button->getImageName() == CLAIM && button->isTouchable()) return hands.pressInList(*button);
        }
    };
    hands.waitFor(
        "the rewards to be paid", [&] { return !isWaiting(); }, claimOne);
}

}  // namespace

void claimRewards(Hands& hands) {
    if (!isMissionWaiting() && !isAchievementWaiting()) return;
    openPage(hands, "UI/btn_achieve_off.png");
    // With no mission waiting, this ends at its first check, without a tap.
    claimOnPage(hands, isMissionWaiting);
    // Outside endless mode the achievements are on a second page. In endless mode they are claimed
    // on the page that is already open.
    if (isAchievementWaiting() && !GameManager::getInstance().isEndlessMode()) {
        openPage(hands, "UI/btn_main_list_off.png");
    }
    claimOnPage(hands, isAchievementWaiting);
    backToStage(hands);
}

void visitShop(Hands& hands) {
    const auto& game = GameManager::getInstance();
    if (!game.isDiamondRewardEnabled() && game.getDiamond() < DIAMONDS_PER_DRAW) return;
    openPage(hands, "UI/btn_shop_off.png");
    if (game.isDiamondRewardEnabled()) {
        hands.press("UI/btn_get_diamond3_off.png");
        // Waits until the gift has been taken, before the diamonds are counted for the draws.
        hands.waitFor("the free diamonds", [&] { return !game.isDiamondRewardEnabled(); });
    }
    if (game.getDiamond() >= DIAMONDS_PER_DRAW) hands.press("UI/btn_trade_off.png");
    while (game.getDiamond() >= DIAMONDS_PER_DRAW) {
        const int before = game.getDiamond();
        // With 125 diamonds the first press is for ten draws. If that takes 100, two single draws
        // follow and 5 diamonds are left, too few to go on.
        hands.press(before >= 10 * DIAMONDS_PER_DRAW ? DRAW_TEN : DRAW_ONE);
        // Without this wait the loop would read the old count and press again for diamonds already
        // spent.
        hands.waitFor("the gacha to take its diamonds", [&] { return game.getDiamond() != before; });
    }
    backToStage(hands);
}

void buyUpgrades(Hands& hands) {
    if (!nextPurchase(SkillType::Passive) && !nextPurchase(SkillType::Active)) return;
    openPage(hands, "UI/btn_party_off.png");
    // The summons come first, since swords would take whatever is in the purse.
    if (nextPurchase(SkillType::Active)) {
        openPage(hands, "UI/btn_summon_on.png");
        buyOnPage(hands, SkillType::Active);
        // Back to the passive skills, since buyOnPage() throws when the slots are of the other
        // type.
        openPage(hands, "UI/btn_upgrade_on.png");
    }
    buyOnPage(hands, SkillType::Passive);
    backToStage(hands);
}

void takeSpeedUp(Hands& hands) {
    // The offer is not always there, so this does not wait for it. Once it has been tapped, the
    // following steps do wait.
    if (!hands.tapIfReachable("UI/btn_speedup_off.png")) return;
    hands.press("UI/btn_speedup_yes_off.png");
    hands.waitFor("the speed-up",
                  [] { return GameManager::getInstance().getThrowMagnitude() != WeaponMagnitudeLevel::Normal; });
    backToStage(hands);
}

}  // namespace quorravel
