/*
 * Walks through the game's scenes by their buttons and checks that each leads where it should.
 * Most steps go through expectChange, which also checks that a hurried second tap does not start
 * another change. Stages are lost or won by calling the scene or the manager directly, so the
 * tests cover the paths between scenes and not the play itself. Further tests time the loading bar
 * and the boss cut-in.
 */
#include "engine/scene/ProgressTimer.h"
#include "scenes/BossCutIn.h"
#include "scenes/LoadingScene.h"
#include "scenes/SceneTest.h"
#include "services/AudioManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {
namespace {

class SceneFlow : public SceneTest {
protected:
    /// Taps a button twice in a row, and expects one fade that leads to the scene.
    void expectChange(const std::string& stem, const std::string& scene) {
        // A failed ASSERT leaves only this helper and the calling test goes on, so the trace names
        // the step that went wrong.
        SCOPED_TRACE(stem + " to " + scene);
        // "UI/btn_go" becomes "UI/btn_go_off.png", while a stem that already ends in ".png" is
        // used as it is.
        const std::string picture = stem.ends_with(".png") ? stem : stem + "_off.png";
        // The long limit is needed for buttons that come late, such as the one on the loading
        // scene, which waits for the bar.
        ASSERT_TRUE(game.tapButton(picture, 20));
        // The second tap is sent only if the button is still there after the first.
        if (const Node* button = game.findImage(picture)) game.tap(button->getWorldBox().center());
        ASSERT_TRUE(game.runUntil([&] { return game.sceneName() == "Fade"; }));
        ASSERT_TRUE(game.runUntil([&] { return !director().isChangingScene(); }, 0.45f));
        EXPECT_EQ(game.sceneName(), scene);
        // A change started by the second tap would show up here, after the first fade has ended.
        EXPECT_FALSE(game.runUntil([] { return director().isChangingScene(); }, 0.5f));
    }

    void loseAndGiveUp() {
        // The stage has to come to rest first; the game over is then shown directly.
        ASSERT_TRUE(settle(game));
        stageScene()->showGameOver();
        ASSERT_TRUE(game.tapButton("UI/btn_giveup_off.png"));
    }
};

TEST_F(SceneFlow, ThroughAStageAndEveryWayOutOfIt) {
    launchWith(0, 0, true);
    expectChange("UI/btn_gamestart", "LoadingScene");
    expectChange("UI/btn_go", "StageSelectScene");
    ASSERT_TRUE(game.tapButton("Stage/btn_titleback_select.png"));
    expectChange("UI/btn_titleback", "TitleScene");
    expectChange("UI/btn_gamestart", "LoadingScene");
    expectChange("UI/btn_go", "StageSelectScene");
    expectChange("Stage/castle_00.png", "GameScene");

    game.seconds(4);
    ASSERT_TRUE(settle(game));
    // Kept to show that resuming returns to the very same stage and does not build a new one.
    const Scene* stage = stageScene();
    ASSERT_TRUE(game.tapButton("UI/btn_pause_off.png"));
    EXPECT_TRUE(waitForScene(game, "PauseScene"));
    ASSERT_TRUE(game.tapButton("UI/btn_play_off.png") && waitForScene(game, "GameScene"));
    EXPECT_EQ(stageScene(), stage);

    ASSERT_TRUE(game.tapButton("UI/btn_pause_off.png"));
    expectChange("UI/btn_titleback", "TitleScene");
    game.seconds(2);
    keepShot(game, "title");
    expectChange("UI/btn_gamestart", "LoadingScene");
    // The same two taps led to the castle map earlier. Now that a stage has been begun, they lead
    // into the game.
    expectChange("UI/btn_go", "GameScene");

    ASSERT_TRUE(settle(game) && game.tapButton("UI/btn_config_off.png"));
    expectChange("UI/btn_sh", "LoadingScene");
    expectChange("UI/btn_play", "GameScene");

    loseAndGiveUp();
    expectChange("UI/btn_select", "StageSelectScene");
    expectChange("Stage/castle_00.png", "GameScene");

    ASSERT_TRUE(settle(game));
    // Clears the stage without playing it. The ending's button is reached only after its story has
    // been tapped through.
    manager().clearStage(0);
    ASSERT_TRUE(waitForScene(game, "EndingScene") && firstPlay::tapThroughStory(game));
    expectChange("UI/btn_go", "StageSelectScene");
}

TEST_F(SceneFlow, EndlessModeShowsItsRulesUntilTheyAreAccepted) {
    launchWith(3, 2, true);
    ASSERT_TRUE(game.tapButton("UI/btn_endless_off.png"));
    game.seconds(0.5f);
    keepShot(game, "endless-rules");
    const Rect start = game.findImage("UI/btn_gamestart_off.png")->getWorldBox();
    // Aims 10 units inside the left edge of the start button, which the rules cover. Staying on
    // the title shows that the tap did not get through.
    game.tap({start.left() + 10, start.center().y});
    ASSERT_EQ(game.sceneName(), "TitleScene") << "the start button lies under the rules";
    // Closing the rules does not accept them, so the next tap on the endless button has to show
    // them again.
    ASSERT_TRUE(game.tapButton("UI/btn_close.png") && game.tapButton("UI/btn_endless_off.png"));
    expectChange("UI/btn_go_endless", "LoadingScene");
    expectChange("UI/btn_go", "GameScene");
    EXPECT_TRUE(manager().isEndlessMode());

    game.seconds(4);
    loseAndGiveUp();
    expectChange("UI/btn_endless_retry", "LoadingScene");
    expectChange("UI/btn_go", "GameScene");
    loseAndGiveUp();
    expectChange("UI/btn_titleback", "TitleScene");
    // The rules were accepted above, so the button now goes straight to loading.
    expectChange("UI/btn_endless", "LoadingScene");
}

TEST_F(SceneFlow, TheLoadingBarFillsIn360FramesAndOnlyThenOffersItsButton) {
    launchWith(0, 0, true);
    open<LoadingScene>();
    // One frame goes by before the bar moves: 181 frames give 180 of 360 steps, or 50 percent. A
    // single step is about 0.28 percent, so the tolerance of 0.1 notices a bar that is one frame
    // off.
    game.frames(181);
    keepShot(game, "loading");
    EXPECT_NEAR(game.find<ProgressTimer>()->getPercentage(), 50, 0.1f);
    game.frames(179);
    EXPECT_FALSE(game.findImage("UI/btn_go_off.png"));
    // This is frame 361, the first one with the button.
    game.frames(1);
    EXPECT_TRUE(game.findImage("UI/btn_go_off.png"));
}

TEST_F(SceneFlow, TheBossCutInHoldsTheStageForThreeSecondsAndBringsItsMusic) {
    ASSERT_TRUE(startStage(game, 0));
    // A reference to the live list, so each later check sees what is playing at that moment.
    const auto& music = AudioManager::getInstance().getPlaying(AudioType::Music);
    game.seconds(4);
    for (const int boss : {2, 7}) {
        ASSERT_TRUE(settle(game));
        int calls = 0;
        UIManager::getInstance().popBossCutIn(boss, [&] { ++calls; });
        game.seconds(2);
        keepShot(game, format("cut-in-%d", boss));
        // At 2.95 seconds the stage is still held and silent. The next 0.1 seconds pass the
        // three-second mark, where the callback must come exactly once.
        game.seconds(0.95f);
        EXPECT_TRUE(calls == 0 && music.empty() && !isReadyToAim(game));
        game.seconds(0.1f);
        EXPECT_EQ(calls, 1);
        // Fatal, because back() on an empty list is undefined.
        ASSERT_EQ(music.size(), 1u);
        EXPECT_EQ(music.back().name, SOUND_BGM_BOSS);
        EXPECT_FALSE(game.find<BossCutIn>());
    }
    EXPECT_EQ(files().missing(), std::set<std::string>{});
}

}  // namespace
}  // namespace quorravel
