/*
 * Plays the tutorial from an empty save to its end on a headless game. One suite does so on
 * several screens and in several languages, looking at each speech bubble and at the hole in the
 * blocker; the other disturbs the player's way with a kill, missed throws, hurried taps and long
 * absences. Both reach the tutorial through reachTutorial and hand playTutorial a callback that is
 * given the current step and may look or interfere before the play goes on. Progress is read from
 * the managers' single instances, so a game has to be running whenever they are asked.
 */
#include "bot/FirstPlay.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Calendar.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "progression/SkillManager.h"
#include "support/Journey.h"
#include "support/Sandbox.h"
#include "tutorial/SpeakBubble.h"
#include "ui/menus/rewards/DailyBonusMenu.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

using namespace firstPlay;
using enum TutorialStep;

TutorialManager& tutorial() {
    return TutorialManager::getInstance();
}

int currentStep() {
    return toInt(tutorial().getStep());
}

// The name goes into the names of the screenshots and of the tests, and googletest takes only
// letters, digits and underscores there.
struct Screen {
    const char* name;
    Size size;
    const char* language;
};

class FirstPlayOn : public testing::TestWithParam<Screen> {};

TEST_P(FirstPlayOn, LeadsFromAnEmptySaveToTheRealFirstStage) {
    Sandbox sandbox;
    HeadlessOptions options = sandbox.options();
    options.engine.frameSize = GetParam().size;
    HeadlessGame game(options);
    game.launch();
    ASSERT_TRUE(reachTutorial(game, GetParam().language));

    std::set<std::string> linesSaid;
    const auto look = [&](TutorialStep step) {
        SCOPED_TRACE(toInt(step));
        // The wait ends once the step is enabled or already over. A step that passed by itself has
        // nothing left to look at, hence the return below.
        game.runUntil([&] { return tutorial().isTutorialStepEnabled(step) || tutorial().getStep() != step; }, 5);
        if (tutorial().getStep() != step) return;
        game.seconds(0.7f);
        keepShot(game, format("tutorial-%s-%02d", GetParam().name, step));
        if (const auto* bubble = game.find<SpeakBubble>()) {
            // The cast is unchecked: the bubble's first child has to be its text.
            const auto* text = static_cast<SmartText*>(bubble->getChildren().front().get());
            // A set, so a line that stays up over two steps counts once. The 22 expected at the
            // end are different lines, not steps.
            linesSaid.insert(text->getString());
            EXPECT_LT(text->getWorldBox().right(), bubble->getWorldBox().right() - 8) << text->getString();
            EXPECT_FALSE(bubble->getWorldBox().intersects(tutorial().getBlocker()->getHole()));
            if (const Node* arrow = game.findImage("Tutorial/tutorial_arrow.png")) {
                EXPECT_FALSE(bubble->getWorldBox().intersects(arrow->getWorldBox()));
            }
        }
        // A hole over a button fits it; one over a row of a menu is wider.
        const Rect hole = tutorial().getBlocker()->getHole();
        // Only a hole narrower than 200 is compared with the button. A row's hole is centred on
        // the row, not on the button within it.
        if (const Button* button = offeredButton(game); button && hole.size.width < 200) {
            EXPECT_LT(button->getWorldBox().center().distance(hole.center()), 8) << button->getImageName();
        }
    };
    ASSERT_TRUE(playTutorial(game, Finished, look)) << "stuck at " << currentStep();
    EXPECT_EQ(linesSaid.size(), 22u);

    ASSERT_TRUE(waitForScene(game, "GameScene"));
    EXPECT_FALSE(game.find<BlockButton>());
    EXPECT_EQ(GameManager::getInstance().getDiamond(), 40) << "the present, less one draw";
    EXPECT_GE(board().getWeapons().size(), 13u);
    EXPECT_TRUE(game.runUntil([&] { return game.find<DailyBonusMenu>(); }, 10));
    ASSERT_TRUE(settle(game));
    const auto round = GameManager::getInstance().getRound();
    ASSERT_TRUE(playRound(game, {1, 3}));
    // The round counts down: one round played leaves one less.
    EXPECT_EQ(GameManager::getInstance().getRound(), round - 1);
    EXPECT_EQ(files().missing(), std::set<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstPlayOn,
                         testing::Values(Screen{"phone", {640, 1136}, "jp"}, Screen{"tall", {1080, 2340}, "zh"},
                                         Screen{"tablet", {1536, 2048}, "sh"}),
                         [](const auto& test) { return test.param.name; });

class Tutorial : public testing::Test {
protected:
    void SetUp() override {
        launch();
        ASSERT_TRUE(reachTutorial(*game));
    }
    // Serves as first start and as restart. The running game is destroyed before the next is built
    // on the same sandbox, so only what reached the save carries over.
    void launch() {
        game.reset();
        game.emplace(sandbox.options());
        game->launch();
    }

    // Declared before the game and so destroyed after it: the game never outlives its folder.
    Sandbox sandbox;
    std::optional<HeadlessGame> game;
};

TEST_F(Tutorial, StartsAgainCleanlyAfterAKillAndNeverAfterItsEnd) {
    ASSERT_TRUE(playTutorial(*game, ShopSettled));
    // Going to the background gives the game its chance to save, so the restart meets a save from
    // the middle of the tutorial.
    game->background();
    launch();
    ASSERT_TRUE(game->tapButton("UI/btn_gamestart_off.png") && game->tapButton("UI/btn_go_off.png"));
    ASSERT_TRUE(enterFirstCastle(*game));

    // A tutorial that was cut short starts over instead of resuming: the step is back at the
    // beginning, and the coins, diamonds, swords and skill gained on the way are gone.
    EXPECT_LE(tutorial().getStep(), HeroArrived);
    EXPECT_EQ(GameManager::getInstance().getDiamond(), 0);
    EXPECT_EQ(GameManager::getInstance().getCoin().toString(), "0");
    EXPECT_EQ(board().getWeapons().size(), 1u);
    EXPECT_EQ(SkillManager::getInstance().getSkillLevel(SkillType::Passive, 0), 0);
    ASSERT_TRUE(playTutorial(*game)) << "stuck at " << currentStep();

    launch();
    ASSERT_TRUE(waitForScene(*game, "TitleScene"));
    EXPECT_FALSE(tutorial().isTutorialStarting());
    EXPECT_EQ(GameManager::getInstance().getDiamond(), 40);
}

TEST_F(Tutorial, GoesOnWhenTheCoinsAreTakenBeforeTheirLineIsOver) {
    ASSERT_TRUE(playTutorial(*game, TapToAimAtCoins));
    ASSERT_TRUE(game->runUntil([] { return stageScene()->canAim(); }));
    // As a sword of the opening throw would, on its way back.
    BoardBuff& coins = *board().getBoxes().back();
    // The pick-up is played by hand in the order of a real one: the box gives its buff, the board
    // hears of the hit, and the round moves on.
    coins.getBuff();
    board().itemHit(BuffType::Coins, coins);
    board().nextRound();
    game->seconds(1);
    ASSERT_TRUE(board().getBoxes().empty());
    // The step must not have moved yet, or the play below would not start from the case under
    // test.
    ASSERT_EQ(tutorial().getStep(), TapToAimAtCoins);

    EXPECT_TRUE(playTutorial(*game)) << "stuck at " << currentStep();
}

TEST_F(Tutorial, SurvivesAMissBeforeEveryHit) {
    int misses = 0;
    const auto missFirst = [&](TutorialStep step) {
        // Steps that offer nothing to throw at within half a second are left alone.
        if (!game->runUntil(tutorialTarget, 0.5f)) return;
        const Vec2 target = tutorialTarget()->getCenter();
        // Aims at the target's height but on the other side of the screen: a target left of the
        // centre gets a throw towards x = 450, one to the right a throw towards 190.
        throwAt(*game, {target.x < Game::SCREEN_CENTER.x ? 450 : 190, target.y});
        game->runUntil([] { return stageScene()->canAim(); });
        // Adds one only if the throw left the step as it was. A throw that moved the tutorial on
        // was no miss.
        misses += tutorial().getStep() == step;
    };
    EXPECT_TRUE(playTutorial(*game, Finished, missFirst)) << "stuck at " << currentStep();
    EXPECT_GE(misses, 4);
}

TEST_F(Tutorial, SurvivesAPlayerWhoHammersOnWhateverIsOffered) {
    const auto hammer = [&](TutorialStep) {
        // No waiting for lines to end or for menus to settle: the first possible frame, and again at once.
        for (int frame = 0; frame < 600 && tutorial().isTutorialStarting() && !tutorialTarget(); ++frame) {
            const Button* button = offeredButton(*game);
            // With no button on offer the tap goes to the left edge, as an impatient player's
            // would while a line is still being said.
            const Vec2 spot = button ? button->getWorldBox().center() : Vec2{20, 600};
            game->tap(spot);
            if (button) game->tap(spot);
        }
    };
    EXPECT_TRUE(playTutorial(*game, Finished, hammer)) << "stuck at " << currentStep();
}

TEST_F(Tutorial, SurvivesHoursInTheBackgroundAtEveryStep) {
    const auto leave = [&](TutorialStep) {
        // The finger is down when the game goes away and lifts only after the return, so each step
        // also meets a touch that was cut in two.
        game->touch(TouchPhase::Began, Game::SCREEN_CENTER);
        game->background();
        calendar().advance(2 * 3600);
        game->foreground();
        game->touch(TouchPhase::Ended, Game::SCREEN_CENTER);
    };
    EXPECT_TRUE(playTutorial(*game, Finished, leave)) << "stuck at " << currentStep();
}

}  // namespace
}  // namespace quorravel
