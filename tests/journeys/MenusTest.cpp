// The bars and what they open: the pause, the settings, the missions and the log-in bonus.
#include "data/GameDataManager.h"
#include "engine/widget/Slider.h"
#include "progression/AchievementManager.h"
#include "services/AudioManager.h"
#include "support/MenuJourney.h"
#include "ui/menus/BottomMenu.h"
#include "ui/menus/GameSaveMenu.h"
#include "ui/menus/missions/AchievementSlot.h"
#include "ui/menus/missions/DailyAndAchievementMenu.h"
#include "ui/menus/missions/DailyMissionSlot.h"
#include "ui/menus/rewards/DailyBonusMenu.h"
#include "ui/widgets/PopDialog.h"
#include "ui/widgets/Shield.h"

namespace quorravel {
namespace {

constexpr const char* PAUSE = "UI/btn_pause_off.png";
constexpr const char* SETTINGS = "UI/btn_config_off.png";
constexpr const char* MISSIONS = "UI/btn_achieve_off.png";
constexpr const char* ACHIEVEMENT_TAB = "UI/btn_main_list_off.png";
constexpr const char* CLAIM = "UI/btn_get_achieve_off.png";
// In seconds, the unit in which the calendar is advanced: 86400.
constexpr int DAY = 24 * 60 * 60;

class Menus : public MenuJourney {
protected:
    // Returns as soon as the menu is there, which is before it is paid and before it shows its OK;
    // a test that needs either has to wait on. No bonus menu may be open beforehand, or the wait
    // would be over at once.
    void waitForTomorrowsBonus() {
        calendar().advance(DAY);
        ASSERT_TRUE(game->runUntil([&] { return count<DailyBonusMenu>() == 1; }));
    }
};

TEST_F(Menus, EveryMenuOpensOnceAndClosesOnceHoweverOftenItsButtonsAreTapped) {
    // The last opener in the list is there only while speeding up is enabled.
    ui().enableSpeedUpBtn(true);
    game->seconds(0.5f);
    for (const char* opener : {SETTINGS, MISSIONS, "UI/btn_shop_off.png", "UI/btn_party_off.png", "UI/frame_sword.png",
                               "UI/btn_speedup_off.png"}) {
        SCOPED_TRACE(opener);
        tapTwice(opener);
        game->seconds(1);
        // Each open menu lays a shield over the stage, so the number of shields tells whether the
        // second tap opened another menu, and later whether closing left one behind.
        EXPECT_EQ(count<Shield>(), 1u);
        EXPECT_FALSE(isReadyToAim(*game));
        tapTwice(CLOSE);
        game->seconds(1);
        EXPECT_EQ(count<Shield>(), 0u);
        // The opener has to take taps again, and the stage has to be ready for aiming: a menu
        // closed twice must not upset either.
        EXPECT_TRUE(game->canTap(game->findImage(opener)));
        EXPECT_TRUE(isReadyToAim(*game));
    }
    EXPECT_FALSE(game->find<BottomMenu>()->isUsingMenu());
}

// The daily missions fit their window; the weapon list does with a sword or two.
TEST_F(Menus, TheWheelScrollsEachListButNotThroughAMessageOverIt) {
    ASSERT_TRUE(layOut(*game, {.monsters = monsterAt(8, 0), .swords = 40}));
    game->seconds(1);
    const struct {
        const char* opener;
        const char* tab;
    } lists[] = {{MISSIONS, ACHIEVEMENT_TAB},
                 {"UI/btn_shop_off.png", "UI/btn_swordlist_on.png"},
                 {"UI/btn_party_off.png", ""},
                 {"UI/frame_sword.png", ""}};
    int shot = 0;
    for (const auto& [opener, tab] : lists) {
        SCOPED_TRACE(std::string(opener) + tab);
        open(opener, tab);
        const ScrollView* list = game->find<ScrollView>();
        ASSERT_NE(list, nullptr);
        const Vec2 middle = list->getWorldBox().center();
        const float top = list->getInnerContainerPosition().y;
        game->wheel(middle, -2);
        const float scrolled = list->getInnerContainerPosition().y;
        // Two notches down move the list by 240, which is 120 for each.
        EXPECT_NEAR(scrolled, top + 240, 0.5f);
        keepShot(*game, format("wheeled-%d", shot++));

        ui().popMessage({"over the list"});
        game->seconds(0.5f);
        game->wheel(middle, 2);
        // With the message on top the same spot must not scroll at all, hence the exact
        // comparison. Once the message is gone, the same two notches bring the list back to its
        // top.
        EXPECT_EQ(list->getInnerContainerPosition().y, scrolled);
        press(OK);
        game->wheel(middle, 2);
        EXPECT_EQ(list->getInnerContainerPosition().y, top);
        press(CLOSE);
    }
}

TEST_F(Menus, TheTopBarCountsToThePurseAndItsDiamondsOpenTheShop) {
    setCoins(123'456'789);
    setDiamonds(4321);
    game->seconds(1);
    // Only the two highest units are shown: 123,456,789 is 1億 (100,000,000) and 2345万
    // (23,450,000), and the remaining 6,789 is dropped.
    EXPECT_TRUE(game->findText("1億2345万Ｇ"));
    tap(game->findText("4321"));
    game->seconds(1);
    EXPECT_TRUE(shows("UI/header_shop.png"));
}

TEST_F(Menus, ResumingPopsOneSceneAndLetsAWaitingMessageIn) {
    // A strong reference keeps the scene alive, so the comparison further down cannot be met by a
    // new scene at the same address.
    const Ref<GameScene> stage = stageScene();
    press(PAUSE);
    // With the pause already open, this request must not add a second save menu, and the message
    // has to wait instead of appearing on the stage behind the pause.
    ui().popGameSave(true);
    ui().popMessage({"later"});
    game->seconds(1);
    EXPECT_EQ(count<GameSaveMenu>(), 1u);
    EXPECT_TRUE(std::ranges::none_of(stage->getChildren(), [](Node* node) { return dynamic_cast<PopDialog*>(node); }));

    // Three taps in a row, the last on the way to the title, may leave the pause only once: the
    // same stage is back, and the message that waited now shows.
    tapTwice("UI/btn_play_off.png");
    tap(game->findImage("UI/btn_titleback_off.png"));
    game->seconds(2);
    EXPECT_EQ(stageScene(), stage.get());
    EXPECT_EQ(count<PopDialog>(), 1u);
    press(OK);
    EXPECT_TRUE(isReadyToAim(*game));
}

TEST_F(Menus, ThePauseLeadsToTheTitleWithTheGameSaved) {
    setCoins(777);
    // Held weakly, so that the test does not keep the stage alive itself: the reference is empty
    // only if the game has really let go of the scene.
    const Weak<GameScene> stage = stageScene();
    press(PAUSE);
    tapTwice("UI/btn_titleback_off.png");
    ASSERT_TRUE(waitForScene(*game, "TitleScene"));
    game->seconds(1);
    EXPECT_FALSE(stage);
    // After a restart the coins can only come from the disk.
    relaunch();
    EXPECT_EQ(manager().getCoin(), 777);
}

TEST_F(Menus, AVolumeIsHeardWhileDraggedAndKeptOnlyWhenLetGo) {
    const float effectsBefore = AudioManager::getInstance().getSfxVolume();
    open(SETTINGS);
    const Rect music = game->findAll<Slider>().at(0)->getWorldBox();
    const Rect effects = game->findAll<Slider>().at(1)->getWorldBox();
    // From the middle, a quarter of the width to the left gives 0.5 - 0.25 = 0.25. This drag ends
    // with the finger lifted, so the music's volume is kept.
    game->drag(music.center(), music.center() - Vec2{music.size.width / 4, 0});
    // The second slider is pulled to 0.5 - 0.4 = 0.1 and never let go: the volume is heard at
    // once, but the restart brings back the earlier one.
    game->touch(TouchPhase::Began, effects.center());
    game->touch(TouchPhase::Moved, effects.center() - Vec2{effects.size.width * 0.4f, 0});
    EXPECT_NEAR(AudioManager::getInstance().getSfxVolume(), 0.1f, 0.02f);

    relaunch();
    EXPECT_NEAR(AudioManager::getInstance().getBgmVolume(), 0.25f, 0.02f);
    EXPECT_EQ(AudioManager::getInstance().getSfxVolume(), effectsBefore);
}

TEST_F(Menus, TheWayOfAimingAndTheLanguageAreKept) {
    setCoins(555);
    open(SETTINGS);
    press("UI/btn_follow_off_off.png");
    // The way that is chosen can no longer be tapped, while the other one can.
    EXPECT_FALSE(game->canTap(game->findImage("UI/btn_follow_off_off.png")));
    EXPECT_TRUE(game->canTap(game->findImage("UI/btn_reverse_off_off.png")));
    press("UI/btn_sh_off.png");
    // Choosing a language loads the game anew, and the coins must come through that as well as
    // through the restart.
    ASSERT_TRUE(waitForScene(*game, "LoadingScene"));

    relaunch();
    EXPECT_EQ(manager().getGameControlMode(), ControlMode::Follow);
    EXPECT_EQ(manager().getCoin(), 555);
    open(SETTINGS);
    EXPECT_TRUE(game->findText("设置"));
}

TEST_F(Menus, TheReviewPromptOffersAMailAfterANoAndClosesAfterAYes) {
    game->phone().setAnswer("getPackageVersion", std::string("9.8"));
    ui().popReview();
    press("UI/btn_no_off.png");
    press("UI/btn_review_mail_off.png");
    const auto mails = game->phone().callsOf("showGameShareMail");
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(std::get<std::string>(mails[0].arguments.at(1)).ends_with(" Android v9.8"));
    press("UI/btn_later_off.png");
    EXPECT_TRUE(isReadyToAim(*game));

    ui().popReview();
    press("UI/btn_review_yes_off.png");
    EXPECT_TRUE(isReadyToAim(*game));
}

TEST_F(Menus, AMissionThatIsFinishedWhileItShowsPaysOnce) {
    open(MISSIONS);
    ASSERT_EQ(count<DailyMissionSlot>(), 4u);
    EXPECT_FALSE(shows(CLAIM));
    // The missions are finished behind the open menu, which has to offer the reward without being
    // opened again.
    finishEveryMission();

    const std::string before = wealth();
    // The node is held, because it may no longer be found by this picture once the reward is
    // taken. The second tap thus goes to the very same button.
    const Ref<Node> button = game->findImage(CLAIM);
    tap(button);
    const std::string paid = wealth();
    tap(button);
    EXPECT_NE(paid, before);
    EXPECT_EQ(wealth(), paid);

    relaunch();
    EXPECT_EQ(wealth(), paid);
    open(MISSIONS);
    EXPECT_TRUE(shows("UI/btn_get_achieve_completed.png"));
}

TEST_F(Menus, AnAchievementsToastOpensTheListAtItsRewardWhichPaysOnce) {
    AchievementManager& achievements = AchievementManager::getInstance();
    AchievementData record = achievements.getAchievement(30, CurrentGameMode::Normal);
    record.finished = true;
    achievements.updateAchievement(record);
    // Worked out before the claim, so that a reward paid twice would show as too many.
    const int diamonds = manager().getDiamond() + static_cast<int>(record.reward);

    achievements.popUpMessageCall(30, CurrentGameMode::Normal);
    // The colour picks the picture: 0 is bronze, 1 silver and 2 gold. Any other value throws here
    // instead of looking for a wrong file.
    press(format("Achievement/pop_achieve_%s.png", std::array{"bronze", "silver", "gold"}.at(record.uiColor)));
    press(ACHIEVEMENT_TAB);
    Widget* button = game->findAll<AchievementSlot>().at(30)->getSlotBtn();
    // Record 30 lies far down the list, so its button can be tapped only if the toast made the
    // list scroll to it.
    ASSERT_TRUE(game->canTap(button)) << "scrolled into view";
    tap(button);
    tap(button);
    EXPECT_EQ(manager().getDiamond(), diamonds);

    relaunch();
    EXPECT_EQ(manager().getDiamond(), diamonds);
    EXPECT_TRUE(AchievementManager::getInstance().isRewardGot(30, CurrentGameMode::Normal));
}

TEST_F(Menus, EndlessModeHasItsOwnAchievementsInPlaceOfTheMissions) {
    begin(CurrentGameMode::Endless);
    open(MISSIONS);
    EXPECT_EQ(count<AchievementSlot>(), 25u);
    EXPECT_FALSE(shows("UI/btn_daily_off.png"));
    press(ACHIEVEMENT_TAB);
    EXPECT_EQ(count<AchievementSlot>(), 53u);
}

TEST_F(Menus, TheLogInBonusIsPaidAtItsStampAndLeadsOnToTheMissions) {
    const std::string before = wealth();
    waitForTomorrowsBonus();
    // Nothing is paid when the menu appears. The payment falls between that and the arrival of the
    // OK, so the button only closes the menu and cannot pay again.
    EXPECT_EQ(wealth(), before);
    ASSERT_TRUE(game->runUntil([&] { return shows(OK); }));
    const std::string paid = wealth();
    EXPECT_NE(paid, before);
    EXPECT_TRUE(shows("DailyBonus/day_got_01.png"));
    EXPECT_TRUE(shows("DailyBonus/day_notgot_02.png"));

    // The second tap must neither open the missions twice nor reach through to them.
    tapTwice(OK);
    game->seconds(10);
    EXPECT_EQ(count<DailyBonusMenu>(), 0u);
    EXPECT_EQ(count<DailyAndAchievementMenu>(), 1u);
    relaunch();
    EXPECT_EQ(wealth(), paid);
}

TEST_F(Menus, LeavingUnderTheLogInBonusDoesNotCostTheNextDaysBonuses) {
    waitForTomorrowsBonus();
    ASSERT_TRUE(game->runUntil([&] { return shows(OK); }));
    // The stage is entered anew while the bonus still waits for its OK, which is never pressed.
    // The next day has to bring its bonus all the same, and both days have to count.
    ASSERT_TRUE(enterStageScene(*game));
    waitForTomorrowsBonus();
    EXPECT_EQ(daily().getLoginDay(), 3);
}

}  // namespace
}  // namespace quorravel
