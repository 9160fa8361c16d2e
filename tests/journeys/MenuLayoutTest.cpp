// Walks through every menu in every language, and checks that each text has room of its own.
#include "data/GameDataManager.h"
#include "engine/base/Files.h"
#include "progression/AchievementManager.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "support/MenuJourney.h"
#include "ui/menus/LanguageSelectUI.h"
#include "ui/menus/notices/Notices.h"
#include "ui/menus/results/ResultSheet.h"
#include "ui/menus/upgrade/UpgradeSlot.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

struct Language {
    LanguageType type;
    const char* code;
};

// googletest finds this by its name and prints the code in its messages, where it would otherwise
// print the bytes of the struct.
void PrintTo(const Language& language, std::ostream* out) {
    *out << language.code;
}

/// Letters do not reach the edges of their box.
Rect inkOf(const Node* node) {
    // Takes 2 off every side, in the parent's coordinates: a box of 100 by 30 at (10, 10) becomes
    // 96 by 26 at (12, 12). Neighbours whose boxes overlap by less than 4 therefore still pass.
    const Rect box = node->getBoundingBox();
    return {box.origin + Vec2{2, 2}, box.size - Size{4, 4}};
}

// Sets the language before it enters the stage, so that the scene's texts are made in it. Each
// test then opens screens one by one and passes them to look, which takes a picture and checks
// every text that stands still.
class MenuLayout : public MenuJourney, public testing::WithParamInterface<Language> {
protected:
    void SetUp() override {
        MenuJourney::SetUp();
        GameDataManager::getInstance().setCurrentLanguage(GetParam().type);
        ASSERT_TRUE(enterStageScene(*game));
    }
    void TearDown() override { expectNothingMissing(); }
    static void expectNothingMissing() { EXPECT_EQ(files().missing(), std::set<std::string>{}); }

    void look(const std::string& screen) {
        SCOPED_TRACE(screen);
        keepShot(*game, format("menu_%s_%s", screen, GetParam().code));
        for (const SmartText* text : game->findAll<SmartText>()) {
            // A text with a running action may be on its way across others, so it is judged only
            // when it rests.
            if (text->getNumberOfRunningActions() == 0) expectRoomFor(text);
        }
    }

    // Checks a text against its parent's frame and against its siblings, all in the parent's
    // coordinates. Texts under different parents are not compared.
    static void expectRoomFor(const SmartText* text) {
        const std::string& words = text->getString();
        // A percent sign or an opening brace betrays a placeholder that was never filled in, such
        // as a "%d" shown as it stands.
        EXPECT_TRUE(!words.empty() && words != "ERROR" && words.find_first_of("%{") == std::string::npos) << words;
        const Node* frame = text->getParent();
        const Rect ink = inkOf(text);
        // A parent without a width is a mere holder with no edges to leave. A text that lies
        // wholly below its parent's origin is a caption under it and is let off too.
        if (frame->width() > 0 && ink.top() > 0) {
            EXPECT_TRUE(ink.left() >= 0 && ink.bottom() >= 0 && ink.right() <= frame->width() &&
                        ink.top() <= frame->height())
                << words << " leaves " << frame->getImageName();
        }
        for (const Node* other : frame->getChildren()) {
            // Only what a player has to read or press competes for room: texts, buttons, icons and
            // nodes that show text. A plain background picture may lie under the words.
            const bool competes = dynamic_cast<const SmartText*>(other) || dynamic_cast<const SmartButton*>(other) ||
                                  other->getImageName().starts_with("UI/icon_") || !other->getShownText().empty();
            // Hidden siblings do not count, nor do those that are even slightly transparent, such
            // as ones still fading.
            if (other == text || !competes || !other->isVisible() || other->getOpacity() < 255) continue;
            EXPECT_FALSE(ink.intersects(inkOf(other))) << words << " meets " << other->getImageName();
        }
    }

    /// Looks at a pop-up once it has arrived, and closes it.
    void lookAndClose(const std::string& screen, const char* button = OK) {
        game->seconds(1);
        look(screen);
        press(button);
    }

    /// Far into the game, where the names are known and the numbers long.
    void becomeVeteran() {
        for (int i = 0; i < 400; ++i) ItemManager::getInstance().getItem();
        for (int id = 0; id < PLAYER_WEAPON_COUNT; ++id)
            WeaponManager::getInstance().unlockWeapon(WeaponType::Player, id);
        for (int id = 1; id < PARTNER_WEAPON_COUNT; ++id) {
            WeaponManager::getInstance().unlockWeapon(WeaponType::Partner, id);
        }
        for (int level = 0; level < 25; ++level) {
            for (int id = 3; id < PASSIVE_SKILL_COUNT; ++id)
                SkillManager::getInstance().upgradeSkill(SkillType::Passive, id);
            for (int id = 0; id < SUMMON_COUNT; ++id) SkillManager::getInstance().upgradeSkill(SkillType::Active, id);
        }
        // A long list of swords and a dozen partners fill the lists that the beginner sees nearly
        // empty.
        ASSERT_TRUE(layOut(*game, {.monsters = monsterAt(8, 0), .swords = 100, .partners = 12}));
        // Thirteen digits, to give the coin texts a number that takes a lot of room.
        manager().addCoin(9'876'543'210'987, true);
        setDiamonds(12345);
        game->seconds(6);
    }

    // Expects no menu to be open, and leaves none open. The suffix keeps the beginner's pictures
    // apart from the veteran's: "shop" and "shop_late".
    void lookAtUpgradesAndShop(const std::string& suffix) {
        open("UI/btn_party_off.png");
        game->seconds(0.5f);
        look("upgrades" + suffix);
        scrollToEnd();
        look("upgrades_end" + suffix);
        press("UI/btn_summon_on.png");
        lookAndClose("summons" + suffix, CLOSE);

        open("UI/btn_shop_off.png");
        look("shop" + suffix);
        press("UI/btn_item_on.png");
        look("items" + suffix);
        press("UI/btn_swordlist_on.png");
        look("swords" + suffix);
        scrollToEnd();
        lookAndClose("partners" + suffix, CLOSE);

        open("UI/frame_sword.png");
        lookAndClose("party" + suffix, CLOSE);
    }
};

TEST_P(MenuLayout, OfABeginner) {
    lookAtUpgradesAndShop("");
    open("UI/btn_config_off.png");
    lookAndClose("settings", CLOSE);
    open("UI/btn_pause_off.png");
    lookAndClose("pause", "UI/btn_play_off.png");
    open("UI/btn_achieve_off.png");
    look("missions");
    press("UI/btn_main_list_off.png");
    lookAndClose("achievements", CLOSE);

    // Each new day brings two screens in a row: the bonus, closed with OK, and then the missions
    // that it leads on to, which have to be closed before the next day can begin.
    for (int day = 2; day <= 7; ++day) {
        calendar().advance(24 * 60 * 60);
        ASSERT_TRUE(game->runUntil([&] { return shows(OK); }));
        lookAndClose("bonus");
        lookAndClose("missions_later", CLOSE);
    }
}

TEST_P(MenuLayout, OfAVeteran) {
    becomeVeteran();
    lookAtUpgradesAndShop("_late");
    open("UI/btn_party_off.png");
    // The skill serves as an index, so the slots must come in the order of the passive skills. Two
    // closes follow: one for the skill's own window, one for the upgrades under it.
    tap(game->findAll<UpgradeSlot>().at(PassiveSkill::SwordAttack)->getButton());
    lookAndClose("attack", CLOSE);
    press(CLOSE);

    open("UI/btn_shop_off.png", "UI/btn_trade_off.png");
    look("gacha");
    press("UI/btn_trade_rate_off.png");
    lookAndClose("rates", CLOSE);
    // The draws get a longer wait than other presses, so that the look falls on their outcome.
    press("UI/btn_trade01_off.png", 5);
    look("gacha_one");
    press("UI/btn_trade10_off.png", 6);
    lookAndClose("gacha_ten", CLOSE);
    press(CLOSE);

    for (int tag = 0; tag < NORMAL_ACHIEVEMENT_COUNT; ++tag) {
        // This is a copy: the changes count only once updateAchievement has taken it back.
        AchievementData record = AchievementManager::getInstance().getAchievement(tag, CurrentGameMode::Normal);
        record.finished = true;
        // Only record 1 has been paid out, so the list shows a reward already taken among others
        // still waiting.
        record.rewardGot = tag == 1;
        AchievementManager::getInstance().updateAchievement(record);
    }
    open("UI/btn_achieve_off.png", "UI/btn_main_list_off.png");
    lookAndClose("achievements_late", CLOSE);

    for (int summon = 0; summon < SUMMON_COUNT; ++summon) {
        // Magic points are added before every summon, since the one before may have used them up.
        for (int mp = 0; mp < 4; ++mp) SkillManager::getInstance().addMP();
        // The short wait lets the look catch the summon at work; settle then sees it through
        // before the next.
        press(format("Skills/btn_summon_%02d_off.png", summon), 1.7f);
        look(format("summon%d", summon));
        ASSERT_TRUE(settle(*game));
    }
}

TEST_P(MenuLayout, OfTheResults) {
    for (int i = 0; i < 1234; ++i) manager().addMonsterKilled();
    manager().addCoin(9'876'543'210'987, true);
    // The tap at the left edge hurries the sheet on, and six seconds later it is looked at. It is
    // then removed by hand instead of through its buttons, which keeps the stage in place for the
    // next result.
    const auto lookAtSheet = [&](const char* screen) {
        game->seconds(0.5f);
        game->tap({20, 600});
        game->seconds(6);
        look(screen);
        game->find<ResultSheet>()->removeFromParent();
    };
    // A defeat first asks whether to continue, and its sheet comes only after giving up. A victory
    // goes straight to its sheet.
    ui().popGameOver();
    lookAndClose("continue", "UI/btn_giveup_off.png");
    lookAtSheet("defeat");
    ui().popGameClear();
    lookAtSheet("victory");
    // Checked here as well as at the end, so that a file missed in normal mode is reported before
    // the endless part begins.
    expectNothingMissing();

    begin(CurrentGameMode::Endless);
    open("UI/btn_achieve_off.png");
    lookAndClose("achievements_endless", CLOSE);
    manager().addRound();
    ui().popGameOver();
    press("UI/btn_giveup_off.png");
    lookAtSheet("defeat_endless");
}

TEST_P(MenuLayout, OfTheNotices) {
    ui().getDiamondRewardSuccess();
    lookAndClose("message");
    ui().popMoneyRewardNotice(9'876'543'210'987);
    lookAndClose("money");
    ui().popPolygonMonsterNotice();
    lookAndClose("polygon");
    ui().popPartnerLockingSystemNotice();
    lookAndClose("locking");
    ui().popMessage({""}, true);
    lookAndClose("present");
    // The same notice is looked at twice, as the first OK leads to its second page of hints and
    // only the second one closes it.
    stageScene()->addAt<GameOverNotice>(ZOrder::Dialog)->setPosition(Game::SCREEN_CENTER);
    lookAndClose("hints0");
    lookAndClose("hints1");
    ui().popEndlessModeStageSelectNotice();
    lookAndClose("endless");
    ui().popBackToTitleNotice(nullptr);
    lookAndClose("back", CLOSE);
    ui().popReview();
    // A no does not end the matter: it leads to the request for feedback, which has a button of
    // its own to close it.
    lookAndClose("review", "UI/btn_no_off.png");
    lookAndClose("feedback", "UI/btn_later_off.png");
    // The button has to be enabled first, or there would be nothing to open.
    ui().enableSpeedUpBtn(true);
    open("UI/btn_speedup_off.png");
    look("speedup");
    press("UI/btn_speedup_yes_off.png", 4);
    look("speeding");
    for (int kind = 0; kind < 4; ++kind) {
        ui().popMaximumMessage(static_cast<MaximumKind>(kind), 12);
        // There are four kinds of maximum but only three of this reward, so the last round shows
        // the first toast alone.
        if (kind < 3) ui().popRoundClearReward(static_cast<AllKillKind>(kind), nullptr);
        game->seconds(1.2f);
        look(format("toast%d", kind));
        ASSERT_TRUE(settle(*game));
        // Gives the toasts time to leave, so that the next kind does not meet them.
        game->seconds(4);
    }
    // The toast is called up together with the language menu, and one look covers both.
    AchievementManager::getInstance().popUpMessageCall(0, CurrentGameMode::Normal);
    stageScene()->addAt<LanguageSelectUI>(ZOrder::Dialog, nullptr)->setPosition(Game::SCREEN_CENTER);
    game->seconds(1.2f);
    look("language");
}

INSTANTIATE_TEST_SUITE_P(Languages, MenuLayout,
                         testing::Values(Language{LanguageType::Japanese, "JP"},
                                         Language{LanguageType::TraditionalChinese, "ZH"},
                                         Language{LanguageType::SimplifiedChinese, "SH"}),
                         [](const auto& test) { return test.param.code; });

}  // namespace
}  // namespace quorravel
