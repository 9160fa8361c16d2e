/*
 * Plays the opening, the map stories and the stage endings in three languages and checks that
 * every expected line is shown whole and in its place. Each test opens a story scene and hands it
 * to read(), which taps through it, watches the text on screen and compares the steps and lines
 * with the tables here. A change to a story's script or texts therefore has to be matched in those
 * tables. The last test looks at what a single tap does.
 */
#include "scenes/EndingScene.h"
#include "scenes/SceneTest.h"
#include "scenes/StageSelectScene.h"
#include "ui/menus/results/GameClearMenu.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

// Steps include actions without text, so there are more steps than lines: the first map story has
// 12 steps, of which 7 are lines.
struct Length {
    int steps;
    int lines;
};
// Both tables are indexed by stage, so each stage needs an entry in both.
constexpr Length MAP_STORIES[] = {{12, 7}, {14, 9}, {13, 8}, {12, 7}, {12, 7}, {9, 7}, {10, 8}, {1, 0}};
constexpr Length CLEAR_STORIES[] = {{18, 12}, {63, 20}, {35, 19}, {43, 17}, {13, 10}, {50, 36}, {2, 0}, {61, 44}};
// Runs in step with LANGUAGE_TYPES: the same index must name the same language in both, and the
// test ranges below cover these three.
constexpr const char* LANGUAGES[] = {"jp", "zh", "sh"};
constexpr LanguageType LANGUAGE_TYPES[] = {LanguageType::Japanese, LanguageType::TraditionalChinese,
                                           LanguageType::SimplifiedChinese};

class Stories : public SceneTest {
protected:
    /// Reads a story to its end, and checks that every line of it was shown whole, inside its bubble and on screen.
    void read(StoryScene& scene, const std::string& name, const std::vector<std::string>& lines, Length length) {
        SCOPED_TRACE(name);
        std::set<std::string> shown;
        int step = 0, framesInStep = 0;
        const auto watch = [&](StoryScene&) {
            // exchange() stores the new step count and returns the old one. If they are equal the
            // step is still running and its frames are counted on; otherwise the count starts
            // again at 0.
            framesInStep = std::exchange(step, scene.getStepsDone()) == scene.getStepsDone() ? framesInStep + 1 : 0;
            // Steps that wait for a tap are pictured while they wait, and others once they have
            // lasted 25 frames.
            if (scene.isWaitingForTap() || framesInStep == 25) keepShot(game, format("%s-%02d", name, step - 1));
            for (const SmartText* text : game.findAll<SmartText>()) {
                // Letters appear one after another, so a line counts as shown once its last letter
                // is fully opaque. insert() reports true only for a new text, so each is measured
                // once.
                const Node* last = text->getLetter(text->getStringLength() - 1);
                if (last && last->getOpacity() == 255 && shown.insert(text->getString()).second) expectToFit(*text);
            }
        };
        // A story without lines has nothing to tap and runs to its end by itself.
        if (length.lines > 0) {
            ASSERT_TRUE(firstPlay::tapThroughStory(game, watch));
        }
        ASSERT_TRUE(game.runUntil([&] { return scene.getStepsDone() == length.steps && !scene.isPlayingStory(); }));
        // Taken together, these checks find a line that is left over, missing or never shown
        // whole. The set drops repeated lines, so it is asked for each line and not for its size.
        EXPECT_EQ(scene.getLinesTaken(), length.lines);
        EXPECT_EQ(std::ssize(lines), length.lines);
        for (const std::string& line : lines) EXPECT_TRUE(shown.contains(line)) << line;
        EXPECT_EQ(files().missing(), std::set<std::string>{});
    }

    static void expectToFit(const SmartText& text) {
        const Rect box = text.getWorldBox();
        // The room is the part of the bubble that is on screen. The text's top right corner must
        // leave 5 units to spare on the right.
        const Rect room = text.getParent()->getWorldBox().intersection({{}, Game::SCREEN_SIZE});
        EXPECT_TRUE(room.contains(box.origin) && room.contains({box.right() + 5, box.top()})) << text.getString();
    }
};

class Opening : public Stories, public testing::WithParamInterface<int> {};

TEST_P(Opening, PlaysInTheChosenLanguageAndBeginsTheGame) {
    game.launch();
    ASSERT_TRUE(waitForScene(game, "TitleScene"));
    EXPECT_FALSE(game.findImage("UI/title_logo.png")) << "the language comes first";
    ASSERT_TRUE(game.tapButton(format("UI/btn_start_%s_off.png", LANGUAGES[GetParam()])));
    ASSERT_TRUE(game.tapButton("UI/btn_gamestart_off.png"));
    // Held by reference, so that the scene can still be asked for its steps and lines when the
    // story is over.
    const Ref<StoryScene> title = firstPlay::playingStory();
    EXPECT_EQ(GameDataManager::getInstance().getCurrentLanguage(), LANGUAGE_TYPES[GetParam()]);
    read(*title, format("opening-%s", LANGUAGES[GetParam()]), GameDataManager::getInstance().getOpeningText(),
         {27, 19});
    EXPECT_TRUE(manager().isGameBegin());
    EXPECT_TRUE(waitForScene(game, "StageSelectScene"));
}

INSTANTIATE_TEST_SUITE_P(Languages, Opening, testing::Range(0, 3));

class StageStories : public Stories, public testing::WithParamInterface<std::tuple<int, int>> {};

// The ending is opened twice. The second time its story is not told again: it takes 3 steps and no
// lines, except for stage 6, which has no lines the first time either.
TEST_P(StageStories, RunToTheirEndOnceAndUseExactlyTheirLines) {
    const auto [stage, language] = GetParam();
    launchWith(stage, stage - 1, false);
    auto& data = GameDataManager::getInstance();
    // Set before the scenes open, so that the story on screen and the texts it is compared with
    // are in the same language.
    data.setCurrentLanguage(LANGUAGE_TYPES[language]);

    read(*open<StageSelectScene>(), format("map%d-%s", stage, LANGUAGES[language]),
         data.getStageOpeningStoryText(stage), MAP_STORIES[stage]);
    EXPECT_TRUE(manager().isNextStageAnimationPlayed());

    manager().setStage(stage);
    read(*open<EndingScene>(), format("clear%d-%s", stage, LANGUAGES[language]), data.getStageClearStoryText(stage),
         CLEAR_STORIES[stage]);
    EXPECT_TRUE(game.find<GameClearMenu>());

    // The halls have no story to cut short.
    read(*open<EndingScene>(), "again", {}, stage == 6 ? CLEAR_STORIES[6] : Length{3, 0});
    EXPECT_TRUE(game.find<GameClearMenu>());
}

INSTANTIATE_TEST_SUITE_P(All, StageStories, testing::Combine(testing::Range(0, STAGE_COUNT), testing::Range(0, 3)));

TEST_F(Stories, ATapSkipsNoActionCompletesALineAndOnlyThenGoesOn) {
    launchWith(0, 0, true);
    const Ref<EndingScene> scene = open<EndingScene>();
    // The first step is an action, which a tap must not cut short, so the count stays at 1.
    game.tap(Game::SCREEN_CENTER);
    EXPECT_EQ(scene->getStepsDone(), 1);

    ASSERT_TRUE(game.runUntil([&] { return scene->getStepsDone() == 2; }));
    // The second step is a line still being written. This tap completes it, and the scene then
    // waits for another one before it goes on.
    game.tap(Game::SCREEN_CENTER);
    game.seconds(0.15f);
    EXPECT_EQ(scene->getStepsDone(), 2);
    ASSERT_TRUE(scene->isWaitingForTap());

    // Both fingers go down before either is lifted. Counted as two taps, they would take the story
    // past step 3.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        for (const int finger : {0, 1}) game.touch(phase, Game::SCREEN_CENTER, finger);
    }
    EXPECT_EQ(scene->getStepsDone(), 3) << "two fingers are one tap";
}

}  // namespace
}  // namespace quorravel
