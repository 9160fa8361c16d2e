/*
 * Raises notices, rewards, toasts and messages through the UIManager in a running game and checks
 * when they appear, in which kind of scene, and how they close. Some tests swap in empty tagged
 * scenes to see what waits for which kind; the others work in the real stage that MenuJourney's
 * set-up leaves open. Ranks are handed straight to the GameManager, as if they had just arrived.
 */
#include "services/Plugins.h"
#include "support/MenuJourney.h"
#include "ui/menus/TitleRankingHeading.h"
#include "ui/menus/notices/Notices.h"
#include "ui/menus/rewards/MoneyReward.h"
#include "ui/menus/rewards/Toasts.h"
#include "ui/widgets/PopDialog.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

class PopUps : public MenuJourney {
protected:
    /// Runs and registers an empty scene of this kind.
    void enter(SCENE_TYPE kind) {
        const auto scene = create<Scene>();
        scene->setTag(kind);
        manager().releaseScene();
        manager().initScene(scene);
        director().replaceScene(scene);
        // The tests count pop-ups as soon as this returns, so those that were waiting have to come
        // up within this time.
        game->seconds(0.2f);
    }
};

// With no scene registered, everything asked for is kept. The title shows none of it, the map
// takes the game-over notice, and the stage takes both money rewards, neither replacing the other,
// and the toast. A second stage finds nothing left.
TEST_F(PopUps, EachWaitsAcrossScenesForItsOwnAndShowsOnce) {
    manager().releaseScene();
    ui().popMoneyRewardNotice(5);
    ui().popMoneyRewardNotice(6);
    ui().popGameOverNotice();
    ui().popAchievementClear(0, "medal");
    ui().popReview();

    enter(SCENE_TYPE::Title);
    EXPECT_EQ(count<Widget>(), 0u);
    enter(SCENE_TYPE::CastleMap);
    EXPECT_EQ(std::tuple(count<GameOverNotice>(), count<MoneyReward>(), count<Toast>()), std::tuple(1, 0, 0));
    enter(SCENE_TYPE::Stage);
    EXPECT_EQ(std::tuple(count<GameOverNotice>(), count<MoneyReward>(), count<Toast>()), std::tuple(0, 2, 1));
    enter(SCENE_TYPE::Stage);
    EXPECT_EQ(count<Widget>(), 0u);
}

// Unlike above, a scene is registered when the toasts are asked for. They are then given up at
// once and not kept for the next stage.
TEST_F(PopUps, AToastForTheWrongSceneIsDropped) {
    enter(SCENE_TYPE::CastleMap);
    ui().popAchievementClear(0, "medal");
    ui().popDailyMissionClear("mission", Color::RED);
    enter(SCENE_TYPE::Stage);
    EXPECT_EQ(count<Toast>(), 0u);
}

TEST_F(PopUps, AToastRestsUnderTheTopBarAndDoesNotStopPlay) {
    ui().popMaximumMessage(MaximumKind::Diamonds, 7);
    game->seconds(2);
    EXPECT_NEAR(game->find<Toast>()->getWorldBox().top(), Game::SCREEN_SAFE_TOP - 70 - Game::SCREEN_SAFE_BOTTOM, 0.1);
    EXPECT_TRUE(isReadyToAim(*game));
    // 5.1 seconds after it was asked for, the toast has gone without a tap.
    game->seconds(3.1f);
    EXPECT_EQ(count<Toast>(), 0u);
}

TEST_F(PopUps, AMessageOfManyLinesShrinksThemAndAPictureCallsBackOnce) {
    ui().popMessage(std::vector<std::string>(12, "line"));
    EXPECT_LT(game->find<SmartText>()->getFontSize(), 24);
    press(OK);

    int closings = 0;
    ui().popMessageCallback("UI/bg_throw_type_tips.png", [&] { ++closings; });
    game->seconds(0.5f);
    tapTwice(OK);
    // The callback waits for the dialog to finish closing, so neither tap has called it yet. The
    // second tap must not lead to a second call.
    EXPECT_EQ(closings, 0);
    game->seconds(1);
    EXPECT_EQ(closings, 1);
    EXPECT_EQ(count<PopDialog>(), 0u);
}

// Only one rank arrives, so the heading's second entry keeps its dashes. The seven digits have to
// fit a width of 130, and the clear notice, opened before the rank came, must pick it up as well.
TEST_F(PopUps, RanksReplaceTheDashesWhenTheyArrive) {
    auto* heading = stageScene()->add<TitleRankingHeading>();
    heading->scheduleUpdate();
    ui().popGameClear();
    game->frames(2);
    manager().onGameCenterRankRetrieved("quorravel_score_ranking", 7654321);
    game->seconds(1);
    EXPECT_FLOAT_EQ(heading->getChildren().at(0)->getBoundingBox().size.width, 130);
    EXPECT_EQ(heading->getChildren().at(1)->getShownText(), "---");
    EXPECT_EQ(game->findText("7654321")->getParent()->getImageName(), "UI/bg_clear.png");
}

TEST_F(PopUps, TheMissionsShowASignedInPlayerTheRankThatTheyAskFor) {
    struct SignedIn : GameServicesPlugin {
        bool isSignedIn() const override { return true; }
    };
    // Put in place before the menu opens, so that the menu finds a signed-in player; the rank
    // follows while it is already open.
    plugins().gameServices = std::make_shared<SignedIn>();
    open("UI/btn_achieve_off.png");
    manager().onGameCenterRankRetrieved("quorravel_score_ranking", 4321);
    game->frames();
    EXPECT_TRUE(game->findText("4321"));
}

// The opener is switched off while the question is up, so it cannot raise a second one. Closing
// the question switches it on again; the other button goes to the title scene.
TEST_F(PopUps, TheQuestionAboutTheTitleGivesItsOpenerBackOrLeaves) {
    enter(SCENE_TYPE::CastleMap);
    auto* opener = director().getRunningScene()->add<SmartButton>();
    ui().popBackToTitleNotice(opener);
    EXPECT_FALSE(opener->isTouchEnabled());
    press(CLOSE);
    EXPECT_TRUE(opener->isTouchEnabled());

    ui().popBackToTitleNotice(opener);
    press("UI/btn_titleback_off.png");
    EXPECT_TRUE(waitForScene(*game, "TitleScene"));
}

}  // namespace
}  // namespace quorravel
