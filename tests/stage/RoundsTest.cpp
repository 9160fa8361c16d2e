/*
 * Plays whole rounds to check what happens between throws: the board moving down, the game over
 * and its continue, bosses, the round counter, and what is saved and restored. The fixture's tests
 * lay out a board, throw, and then read the board and the managers. The last two tests start their
 * own games instead, because they need a second process or another screen size. The counter runs
 * down in normal mode and up in endless mode, which explains the starting rounds chosen here.
 */
#include "BattleTest.h"
#include "core/SaveKeys.h"
#include "scenes/BossCutIn.h"
#include "stage/MapManager.h"

namespace quorravel {
namespace {

class Rounds : public BattleTest {
protected:
    /// Plays until a boss is on the board, and tells whether its cut-in came first.
    bool playUntilBossShows() {
        // Set once and kept with |=, since the cut-in may be gone again by the time the board is
        // ready. It is looked for before pop-ups are dismissed, or one could be closed unseen.
        bool announced = false;
        // Gives up after five throws. The result speaks only of the cut-in, so callers still fetch
        // the boss with a checked `at(0)` or count the bosses.
        for (int i = 0; i < 5 && (board().getBosses().empty() || !board().getBosses()[0]->isVisible()); ++i) {
            aimAndThrow(game, UP);
            game.runUntil([&] {
                announced |= game.find<BossCutIn>() != nullptr;
                return !dismissPopUp(game) && isReadyToAim(game);
            });
            game.seconds(0.5f);
        }
        return announced;
    }

    /// Takes away all that could be in the way, and throws at a boss with one hit point.
    void slay(Monster& boss) {
        // With the boss as the only thing left to hit, a throw straight at its centre can't be
        // turned aside or spent on something else.
        for (Monster* monster : board().getMonsters()) monster->setCollisionEnable(monster == &boss);
        for (BoardBuff* box : board().getBoxes()) box->setCollisionEnable(false);
        for (StageObject* object : board().getStageObjects()) object->setCollisionEnable(false);
        weaken(boss);
        ASSERT_TRUE(playRound(game, boss.getCenter() - board().getThrowStart()));
        ASSERT_TRUE(boss.isDead());
    }
};

TEST_F(Rounds, ContinuePushesTheBoardBackThreeRows) {
    ASSERT_TRUE(begin(0, {.monsters = monsterAt(1, 0) + monsterAt(7, 6)}));
    // The Refs keep both monsters readable after one has left the board.
    const Ref<Monster> winner = board().getMonsters()[0], last = board().getMonsters()[1];
    ASSERT_TRUE(playRound(game, UP));
    ASSERT_TRUE(board().isGameOver());

    ASSERT_TRUE(game.tapButton("UI/btn_show_off.png"));
    ASSERT_TRUE(game.runUntil([&] { return isReadyToAim(game); }));
    // The winner went from row 1 to 0 and is pushed back to 3. The other went from 7 to 6, and 9
    // would be above the top row, so it is removed.
    EXPECT_EQ(winner->getCell().row, 3);
    EXPECT_EQ(last->getParent(), nullptr);
    EXPECT_TRUE(playRound(game, UP));
    EXPECT_EQ(winner->getCell().row, 2);
}

TEST_F(Rounds, BattleSavedAtItsGameOverComesBackToItAndCanBeContinued) {
    ASSERT_TRUE(begin(0, {.monsters = monsterAt(1, 6), .swords = 3, .partners = 2}));
    ASSERT_TRUE(playRound(game, UP));
    // Entering again builds the board from the save, so the game over has to come back with it.
    ASSERT_TRUE(enterStageScene(game));
    ASSERT_TRUE(board().isGameOver());

    ASSERT_TRUE(game.tapButton("UI/btn_show_off.png"));
    ASSERT_TRUE(game.runUntil([&] { return isReadyToAim(game); }));
    EXPECT_EQ(board().getWeapons().size(), 3u);
    EXPECT_EQ(board().getPartners().size(), 2u);
    ASSERT_TRUE(playRound(game, UP));
    EXPECT_EQ(board().getMonsters()[0]->getCell().row, 2);
}

TEST_F(Rounds, GivingUpRebuildsTheBoardWithoutItsBossOrItsOldMap) {
    ASSERT_TRUE(begin(0, {.monsters = monsterAt(1, 0) + bossAt(5, 4, 0), .swords = 3, .partners = 2, .round = 0}));
    // The Ref lets the checks below read this same board, whatever scene the buttons lead to.
    const Ref<BoardManager> rebuilt = &board();
    rebuilt->nextRound();
    ASSERT_TRUE(game.tapButton("UI/btn_giveup_off.png"));
    ASSERT_TRUE(game.tapButton("UI/btn_select_off.png", 20));
    ASSERT_FALSE(rebuilt->isGameOver());

    EXPECT_TRUE(rebuilt->getBosses().empty());
    EXPECT_TRUE(rebuilt->getPartners().empty());
    EXPECT_EQ(rebuilt->getWeapons().size(), 1u);
    for (const Monster* monster : rebuilt->getMonsters()) EXPECT_EQ(monster->getCell().row, TOP_ROW);
    const auto isMap = [](Node* node) { return dynamic_cast<MapManager*>(node) != nullptr; };
    // The map is a sibling of the board, so an old one left behind would be counted here.
    EXPECT_EQ(std::ranges::count_if(rebuilt->getParent()->getChildren(), isMap), 1);
}

TEST_F(Rounds, BossIsAnnouncedAndItsDeathLeadsToTheStory) {
    ASSERT_TRUE(begin(0, {.monsters = bystander(), .round = 3}));
    ASSERT_TRUE(playUntilBossShows());
    keepShot(game, "stage-boss");
    const Ref<Monster> boss = board().getBosses().at(0);
    EXPECT_EQ(boss->getCell(), (BoardCell{6, 2}));
    slay(*boss);
    EXPECT_TRUE(manager().isStageCleared(0));
    EXPECT_TRUE(waitForScene(game, "EndingScene"));
}

TEST_F(Rounds, LastStageIsClearedOnlyByItsSecondBoss) {
    ASSERT_TRUE(begin(LAST_STAGE, {.monsters = monsterAt(6, 3), .round = 3}));
    ASSERT_TRUE(playUntilBossShows());
    keepShot(game, "stage-two-bosses");
    // A copy of the list, so that index 0 still names the other boss after one has died. The
    // second is killed first.
    const auto bosses = board().getBosses();
    ASSERT_EQ(bosses.size(), 2u);
    slay(*bosses[1]);
    ASSERT_FALSE(board().isStageCleared());
    game.seconds(0.5f);
    slay(*bosses[0]);
    EXPECT_TRUE(manager().isStageCleared(LAST_STAGE));
}

TEST_F(Rounds, EndlessModeWaitsAtTwentyNineUntilItsBossIsDead) {
    // Counting up from 26, the third round reaches 29. A round played with the boss alive leaves
    // the counter there, and the one that kills it moves on to 30.
    ASSERT_TRUE(startEndless(game) && layOut(game, {.monsters = bystander(), .round = 26}));
    ASSERT_TRUE(playUntilBossShows());
    EXPECT_EQ(manager().getRound(), 29);
    const Ref<Monster> boss = board().getBosses().at(0);
    ASSERT_TRUE(playRound(game, UP));
    EXPECT_EQ(manager().getRound(), 29);
    slay(*boss);
    EXPECT_EQ(manager().getRound(), 30);
    EXPECT_TRUE(board().getBosses().empty());
    EXPECT_TRUE(isReadyToAim(game));
}

TEST_F(Rounds, BattleIsSavedAfterEveryFourthRoundOfTheCounter) {
    // Six rounds take the counter from 13 to 7, so saves are due at 12 and 8 and at no other
    // round.
    ASSERT_TRUE(begin(0, {.monsters = bystander(), .round = 13}));
    const auto& store = DataManager::getInstance();
    const auto savedRound = [&] { return store.loadData(SaveKey::ROUND, -1); };
    const auto savedMonsters = [&] {
        return store.loadData(modeKey(CurrentGameMode::Normal, SAVE_GAME_BOARD_MONSTER_KEY), "");
    };
    for (int i = 0; i < 6; ++i) {
        const int roundBefore = savedRound();
        const std::string monstersBefore = savedMonsters();
        // A diamond would save the game as well.
        for (BoardBuff* box : board().getBoxes()) box->setCollisionEnable(false);
        ASSERT_TRUE(playRound(game, UP));
        const auto round = manager().getRound();
        SCOPED_TRACE(round);
        if (round % 4 == 0) {
            EXPECT_EQ(savedRound(), round);
            EXPECT_NE(savedMonsters(), monstersBefore);
        } else {
            EXPECT_EQ(savedRound(), roundBefore);
            EXPECT_EQ(savedMonsters(), monstersBefore);
        }
    }
    EXPECT_EQ(manager().getRound(), 7);
}

TEST_F(Rounds, RestoredMapKeepsItsSaveAndPatchesAnUnknownPiece) {
    ASSERT_TRUE(startStage(game, 0));
    auto& store = DataManager::getInstance();
    // Seven pieces as number/height, 270 apart, and then the mark that the map is joined. Piece 9
    // is unknown: loading replaces it in memory and leaves the save as it was, and only the next
    // save writes 0 in its place.
    const std::string saved = "9/-90,1/180,2/450,2/720,2/990,2/1260,2/1530|1";
    store.saveData(SAVE_GAME_MAP_SETTING_KEY, saved);
    board().getMap()->loadMap();
    EXPECT_EQ(store.loadData(SAVE_GAME_MAP_SETTING_KEY, ""), saved);
    EXPECT_TRUE(board().getMap()->isMapJoined());
    EXPECT_TRUE(board().getMap()->saveMap());
    EXPECT_EQ(store.loadData(SAVE_GAME_MAP_SETTING_KEY, ""), "0" + saved.substr(1));
}

// Puts the round, the numbers of swords and partners, and a record of each thing on the board into
// one comparable text. Records are sorted, because the order of the lists may change on the way
// through a save. Hit points are passed as an empty string, so a difference in them goes
// unnoticed.
std::string describeBattle() {
    std::vector<std::string> records;
    for (const Monster* monster : board().getMonsters())
        records.push_back(monsterRecord(monster->getMonsterData(), ""));
    for (const BoardBuff* box : board().getBoxes()) records.push_back(boxRecord(box->getCell(), box->getBuffType()));
    for (const StageObject* object : board().getStageObjects()) {
        records.push_back(stageObjectRecord(object->getCell(), object->getObjectType(), object->getBoomType()));
    }
    std::ranges::sort(records);
    std::string text = std::to_string(GameManager::getInstance().getRound()) + " " +
                       std::to_string(board().getWeapons().size()) + " " + std::to_string(board().getPartners().size());
    for (const std::string& record : records) text += " " + record;
    return text;
}

TEST(Battle, LeftInOneProcessIsResumedInAnother) {
    // Made outside the child, so both processes use the same save while the singletons start
    // afresh in the second.
    Sandbox sandbox;
    ASSERT_TRUE(runInChildProcess([&] {
        HeadlessGame game(sandbox.options());
        ASSERT_TRUE(startStage(game, 5) && layOut(game, {.monsters = monsterAt(8, 0), .swords = 4, .partners = 2}));
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(playRound(game, {1, 2}));
        // Written before the game goes to the background, from the board as it stands after the
        // last round.
        DataManager::getInstance().saveData("BATTLE_AS_LEFT", describeBattle());
        game.background();
    }));

    HeadlessGame game(sandbox.options());
    ASSERT_TRUE(launchPastTutorial(game));
    GameManager::getInstance().initGameMode(CurrentGameMode::Normal);
    director().getRunningScene()->runAction(GameManager::getInstance().getSceneTransition());
    ASSERT_TRUE(waitForScene(game, "GameScene") && settle(game));
    EXPECT_EQ(describeBattle(), DataManager::getInstance().loadData("BATTLE_AS_LEFT", ""));
}

TEST(Battle, EveryStagePlaysOnEveryScreenWithItsFieldInTheMiddle) {
    for (const Size screen : {Size{640, 1136}, Size{640, 1387}, Size{852, 1136}}) {
        for (int stage = 0; stage < STAGE_COUNT; ++stage) {
            // A new sandbox for each pair of screen and stage, so that no battle starts from the
            // save of another.
            Sandbox sandbox;
            HeadlessOptions options = sandbox.options();
            options.engine.frameSize = screen;
            HeadlessGame game(options);
            ASSERT_TRUE(startStage(game, stage));
            // The sideways parts are -1.5, -0.5, 0.5 and 1.5, so the throws lean to both sides.
            for (int i = 0; i < 4; ++i) ASSERT_TRUE(playRound(game, {i - 1.5f, 2}));
            game.seconds(0.5f);
            aim(game, {2, 1});
            // Width plus height tells the screens apart in the names: 1776, 2027 and 1988.
            keepShot(game, "stage-" + std::to_string(static_cast<int>(screen.width + screen.height)) + "-" +
                               std::to_string(stage));
            // Column 3 is the middle one of seven, so its centre must fall on the centre of the
            // screen.
            EXPECT_EQ(board().getBlockPosition(1, 3).x + CELL / 2, screen.width / 2);
            EXPECT_GE(board().getCeiling(), board().getBlockPosition(TOP_ROW, 0).y + CELL - 10);
            EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace quorravel
