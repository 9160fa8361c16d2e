#include "stage/SavedBattle.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "BattleTest.h"
#include "stage/MapManager.h"

namespace quorravel {
namespace {

class SavedBattle : public testing::Test {
    Sandbox sandbox_;
    HeadlessHost host_{sandbox_.options()};
};

TEST_F(SavedBattle, RecordsKeepTheirFormat) {
    EXPECT_EQ(monsterRecord({positionAt({7, 2}, BoardObjectSizeType::Middle), 51, 2}, "1234"), "2,7|8,2|3,51,2,1234;");
    EXPECT_EQ(boxRecord({5, 6}, BuffType::Coins), "1,5,6,4;");
    EXPECT_EQ(stageObjectRecord({3, 0}, StageObjectType::Block, BoomType::None), "3,0,2,-1;");
}

TEST_F(SavedBattle, LastBossesAreToldApartByTheirColumns) {
    const auto bosses = readMonsters("3,8|9|10,0|1|2,7,4,99;3,8|9|10,4|5|6,7,5,99;");
    ASSERT_EQ(bosses.size(), 2u);
    EXPECT_EQ(bosses[0].version, "_00");
    EXPECT_EQ(bosses[0].color, BOSS_COLOR);
    EXPECT_EQ(bosses[1].version, "_01");
    EXPECT_EQ(bosses[1].position.rows, (std::vector{8, 9, 10}));
}

TEST_F(SavedBattle, MalformedRecordEndsItsListAndKeepsTheRest) {
    for (const std::string bad :
         {"", "1,4,4,0,1", "0,4,4,0,1,5", "4,4,4,0,1,5", "1,9,4,0,1,5", "1,-1,4,0,1,5", "1,4,7,0,1,5", "1,x,4,0,1,5",
          "2,4|5,6|7,50,1,5", "2,4,4,50,1,5", "2,4|6,4|5,50,1,5", "1,4,4,49,1,5", "1,4,4,-1,1,5", "2,4|5,4|5,0,1,5",
          "3,4|5|6,0|1|2,8,5,5", "1,4,4,0,99999999999,5"}) {
        EXPECT_EQ(readMonsters("1,8,0,0,1,5;" + bad + ";1,8,1,0,1,5;").size(), 1u) << bad;
    }
    for (const std::string bad : {"1,4,4", "2,4,4,1", "1,9,4,1", "1,4,-1,1", "1,4,4,-1", "1,4,4,6"}) {
        EXPECT_EQ(readBoxes("1,8,0,1;" + bad + ";1,8,1,1;").size(), 1u) << bad;
    }
    for (const std::string bad : {"4,4", "9,4,0,-1", "4,7,0,-1", "4,4,6,-1", "4,4,-1,-1", "4,4,5,3"}) {
        EXPECT_EQ(readStageObjects("8,0,0,-1;" + bad + ";8,1,0,-1;").size(), 1u) << bad;
    }
}

TEST_F(SavedBattle, OlderAndNewerRecordsAreStillRead) {
    EXPECT_EQ(readBoxes("1,4,4,9;").at(0).buffType, BuffType::Sword);
    EXPECT_EQ(readStageObjects("7,3,5;").at(0).boomType, BoomType::None);
    EXPECT_EQ(readStageObjects("7,3,5,2,77;").at(0).boomType, BoomType::Round);
}

/// A battle played through real touches, on a save that outlives the game: `relaunch` is the next start of the game
/// after its process was killed.
class ResumedBattle : public testing::Test {
protected:
    static constexpr Vec2 UP{0, 1};
    static GameManager& manager() { return GameManager::getInstance(); }

    bool begin(const BattleLayout& layout) {
        game.emplace(sandbox.options());
        if (!startStage(*game, 0)) return false;
        DailyManager::getInstance().cancelSchedule();
        return layOut(*game, layout);
    }

    /// Leaves the monster one hit point and throws straight up at it, until it dies while the swords still fly.
    bool throwAndKill(Monster& monster) {
        monster.hit(monster.getHP() - 1);
        aimAndThrow(*game, UP);
        const auto flying = [](const BoardWeapon* sword) { return sword->isFlying(); };
        return game->runUntil([&] { return monster.isDead(); }, 10) &&
               std::ranges::any_of(board().getWeapons(), flying);
    }

    bool relaunch() {
        game.reset();
        game.emplace(sandbox.options());
        if (!launchPastTutorial(*game)) return false;
        manager().initGameMode(CurrentGameMode::Normal);
        director().getRunningScene()->runAction(manager().getSceneTransition());
        return waitForScene(*game, "GameScene") && settle(*game);
    }

    void TearDown() override { EXPECT_EQ(sandbox.errors(), std::vector<std::string>{}); }

    Sandbox sandbox;
    std::optional<HeadlessGame> game;
};

TEST_F(ResumedBattle, MonsterKilledBeforeTheSaveStaysDeadAndIsPaidOnce) {
    ASSERT_TRUE(begin({.monsters = monsterAt(5, 3) + monsterAt(8, 0)}));
    ASSERT_TRUE(throwAndKill(*board().getMonsters()[0]));
    ASSERT_EQ(board().getMonsters().size(), 2u);
    const std::int64_t kills = manager().getMonsterKilledNumber();
    const std::string coins = manager().getCoin().toString();
    ASSERT_EQ(kills, 1);
    game->background();

    ASSERT_TRUE(relaunch());
    EXPECT_EQ(board().getMonsters().size(), 1u);
    // The same throw again kills whatever stands in its way.
    for (Monster* monster : board().getMonsters()) monster->hit(monster->getHP() - 1);
    ASSERT_TRUE(playRound(*game, UP));
    EXPECT_EQ(manager().getMonsterKilledNumber(), kills);
    EXPECT_EQ(manager().getCoin().toString(), coins);
}

TEST_F(ResumedBattle, BossKilledInTheThrowOfASaveStillEndsTheStage) {
    ASSERT_TRUE(begin({.monsters = monsterAt(3, 3) + bossAt(5, 2, 0), .swords = 2}));
    const Ref<Monster> boss = board().getBosses().at(0);
    boss->hit(boss->getHP() - 1);
    ASSERT_TRUE(throwAndKill(*board().getMonsters()[0]));
    game->background();
    game->foreground();

    ASSERT_TRUE(game->runUntil([&] { return boss->isDead(); }, 10));
    EXPECT_TRUE(manager().isStageCleared(0));
    EXPECT_EQ(manager().getMonsterKilledNumber(), 2);
    EXPECT_TRUE(waitForScene(*game, "EndingScene"));
}

using DamagedBattle = BattleTest;

TEST_F(DamagedBattle, ObstacleTheStageHasNoPicturesForEndsItsListAndKeepsTheRest) {
    ASSERT_TRUE(begin(0, {.monsters = bystander()}));
    // The first stage has only hiding places and scenery.
    for (const std::string bad : {"4,4,2,-1", "4,4,3,-1", "4,4,4,-1", "4,4,5,0", "4,4,5"}) {
        ASSERT_TRUE(layOut(game, {.monsters = bystander(), .obstacles = "7,0,1,-1;" + bad + ";7,1,0,-1;"}));
        EXPECT_EQ(board().getStageObjects().size(), 1u) << bad;
        EXPECT_EQ(board().getMonsters().size(), 1u) << bad;
    }
    // Endless mode borrows the pictures of a stage that has them.
    manager().initGameMode(CurrentGameMode::Endless);
    ASSERT_TRUE(layOut(game, {.obstacles = "7,0,2,-1;7,1,3,-1;7,2,4,-1;7,3,5,0;7,4,5;"}));
    EXPECT_EQ(board().getStageObjects().size(), 5u);
}

TEST_F(DamagedBattle, MapOutOfReachOfTheScrollingIsIgnoredAndTheRestKept) {
    ASSERT_TRUE(begin(0, {.monsters = bystander()}));
    auto& store = DataManager::getInstance();
    ASSERT_TRUE(board().getMap()->saveMap());
    const std::string fresh = store.loadData(SAVE_GAME_MAP_SETTING_KEY, "");
    for (const std::string bad : {
             "0/0,0/5000,0/5270,0/5540,0/5810,0/6080,0/6350|0",            // would not scroll away for many rounds
             "0/-3000,0/-2730,0/-2460,0/-2190,0/-1920,0/-1650,0/-1380|0",  // all below the screen
             "0/-400,0/-130,0/140,0/410,0/680,0/950,0/1220|0",             // lower than the lowest piece ever goes
             "0/0,0/270,0/540,0/810,0/1080,0/1350,0/9999|0",               // one piece astray
             "0/270,0/0,0/540,0/810,0/1080,0/1350,0/1620|0",               // out of order
         }) {
        store.saveData(SAVE_GAME_MAP_SETTING_KEY, bad);
        ASSERT_TRUE(enterStageScene(game));
        EXPECT_EQ(board().getMonsters().size(), 1u) << bad;
        ASSERT_TRUE(board().getMap()->saveMap());
        EXPECT_EQ(store.loadData(SAVE_GAME_MAP_SETTING_KEY, ""), fresh) << bad;
    }
}

TEST(ResumedMap, EveryGroundThatAGameSavesLoadsBackOnEveryScreen) {
    for (const Size screen : {Size{640, 1136}, Size{640, 1387}, Size{852, 1136}}) {
        for (const bool endless : {false, true}) {
            Sandbox sandbox;
            HeadlessOptions options = sandbox.options();
            options.engine.frameSize = screen;
            HeadlessGame game(options);
            ASSERT_TRUE(endless ? startEndless(game) : startStage(game, 0));
            auto& manager = GameManager::getInstance();
            auto& store = DataManager::getInstance();
            const std::string key = modeKey(manager.getCurrentGameMode(), SAVE_GAME_MAP_SETTING_KEY);
            MapManager& map = *board().getMap();
            const Ref<MapManager> reloaded = create<MapManager>();
            // From the first round on past the join piece, saved at every point of a scroll.
            constexpr int SCROLL_FRAMES = 14;
            for (int move = 0; move < 40; ++move) {
                manager.addRound();
                map.moveDown(CELL_SIZE);
                game.frames(move % SCROLL_FRAMES);
                ASSERT_TRUE(map.saveMap());
                const std::string saved = store.loadData(key, "");
                reloaded->resetBoard();
                reloaded->loadMap();
                ASSERT_TRUE(reloaded->saveMap());
                EXPECT_EQ(store.loadData(key, ""), saved) << screen.width << "x" << screen.height << " move " << move;
                game.frames(SCROLL_FRAMES - move % SCROLL_FRAMES);
            }
            EXPECT_TRUE(map.isMapJoined());
            EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
        }
    }
}

}  // namespace
}  // namespace quorravel
