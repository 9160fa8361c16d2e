#include "stage/SavedBattle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "BattleTest.h"
#include "bot/FirstPlay.h"
#include "engine/base/Format.h"
#include "scenes/BossCutIn.h"
#include "stage/MapManager.h"
#include "ui/menus/results/GameClearMenu.h"
#include "ui/menus/rewards/AllKillPopDialog.h"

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
    EXPECT_EQ(roundRecord({GameStatus::WeaponsInFlight, true}), "1,1");
    EXPECT_EQ(readRound("2,0"), (SavedRound{GameStatus::BoardMoving, false}));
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
    // Older saves have no round: theirs waits for a throw. So does one that cannot be read.
    for (const std::string unread : {"", "1", "3,0", "-1,0", "1,2", "x,1", "1,1,1"}) {
        EXPECT_EQ(readRound(unread), SavedRound{}) << unread;
    }
}

/// A battle played through real touches and saved at some moment of its round; then the game is killed, and a new one
/// starts on the same save.
class ResumedBattle : public BattleTest {
protected:
    bool begin(const BattleLayout& layout) { return BattleTest::begin(0, layout); }

    /// Leaves the monster one hit point and throws straight up at it, until it dies while the swords still fly.
    bool throwAndKill(Monster& monster) {
        weaken(monster);
        aimAndThrow(game, UP);
        const auto flying = [](const BoardWeapon* sword) { return sword->isFlying(); };
        return game.runUntil([&] { return monster.isDead(); }, 10) && std::ranges::any_of(board().getWeapons(), flying);
    }

    /// Lets the game come to rest, and counts the all-kill offers and boss cut-ins that open meanwhile. One that is
    /// still fading away from the last time is not counted again.
    bool settleCounting() {
        for (int frame = 0; frame < 60 * 120; ++frame) {
            if (frame % 6 == 0 && (isReadyToAim(game) || board().isStageCleared())) return true;
            allKillOffers += countNew(lastOffer, game.find<AllKillPopDialog>());
            cutIns += countNew(lastCutIn, game.find<BossCutIn>());
            if (frame % 6 == 0) dismissPopUp(game);
            game.frames();
        }
        return false;
    }
    /// A throw that reaches nobody, and the round after it.
    bool throwPastEveryone() {
        for (Monster* monster : board().getMonsters()) monster->setCollisionEnable(false);
        for (BoardBuff* box : board().getBoxes()) box->setCollisionEnable(false);
        aimAndThrow(game, UP);
        return settleCounting();
    }

    /// The heights of the pieces of ground, from the bottom up.
    static std::vector<float> ground() {
        std::vector<float> heights;
        for (const Node* piece : board().getMap()->getChildren()) {
            if (piece->getImageName().starts_with("Map/bg_")) heights.push_back(piece->getPositionY());
        }
        return heights;
    }

    int allKillOffers = 0;
    int cutIns = 0;

private:
    template <class T>
    static bool countNew(Weak<T>& last, T* shown) {
        if (!shown || shown == last.get()) return false;
        last = shown;
        return true;
    }

    Weak<AllKillPopDialog> lastOffer;
    Weak<BossCutIn> lastCutIn;
};

TEST_F(ResumedBattle, MonsterKilledBeforeTheSaveStaysDeadAndIsPaidOnce) {
    ASSERT_TRUE(begin({.monsters = monsterAt(5, 3) + monsterAt(8, 0)}));
    ASSERT_TRUE(throwAndKill(*board().getMonsters()[0]));
    ASSERT_EQ(board().getMonsters().size(), 2u);
    const std::int64_t kills = manager().getMonsterKilledNumber();
    const std::string coins = manager().getCoin().toString();
    ASSERT_EQ(kills, 1);
    game.background();

    ASSERT_TRUE(relaunch() && settle(game));
    // The throw ends on the relaunch, and the board has moved on: the living monster and a new row.
    const auto& monsters = board().getMonsters();
    EXPECT_EQ(std::ranges::count(monsters, BoardCell{7, 0}, &Monster::getCell), 1);
    EXPECT_FALSE(std::ranges::any_of(monsters, [](const Monster* monster) { return monster->getCell().row < 7; }));
    EXPECT_EQ(manager().getMonsterKilledNumber(), kills);
    EXPECT_EQ(manager().getCoin().toString(), coins);
}

TEST_F(ResumedBattle, BossKilledInTheThrowOfASaveStillEndsTheStage) {
    ASSERT_TRUE(begin({.monsters = monsterAt(3, 3) + bossAt(5, 2, 0), .swords = 2}));
    const Ref<Monster> boss = board().getBosses().at(0);
    boss->hit(boss->getHP() - 1);
    ASSERT_TRUE(throwAndKill(*board().getMonsters()[0]));
    game.background();
    game.foreground();

    ASSERT_TRUE(game.runUntil([&] { return boss->isDead(); }, 10));
    EXPECT_TRUE(manager().isStageCleared(0));
    EXPECT_EQ(manager().getMonsterKilledNumber(), 2);
    EXPECT_TRUE(waitForScene(game, "EndingScene"));
}

enum class Kill { BySword, ByPhoenix, None };
enum class Saved { WithTheOfferOpen, WithTheSwordsInFlight, Never };

/// A round that kills the only monster, or none, with an obstacle on the board; the round after it passes everyone by.
struct AllKillCase {
    const char* name;
    CurrentGameMode mode;
    Kill kill;
    Saved saved;
    /// In both rounds, the relaunch included.
    int offers;
};

constexpr AllKillCase ALL_KILL_CASES[]{
    {"OnOfferWhenSaved", CurrentGameMode::Normal, Kill::BySword, Saved::WithTheOfferOpen, 1},
    {"OnOfferWhenSavedInEndlessMode", CurrentGameMode::Endless, Kill::BySword, Saved::WithTheOfferOpen, 1},
    {"KilledInAThrowThatWasSaved", CurrentGameMode::Normal, Kill::BySword, Saved::WithTheSwordsInFlight, 1},
    {"KilledByThePhoenix", CurrentGameMode::Normal, Kill::ByPhoenix, Saved::Never, 1},
    {"OnlyAnObstacleThrownPast", CurrentGameMode::Normal, Kill::None, Saved::Never, 0},
};

class AllKill : public ResumedBattle, public testing::WithParamInterface<AllKillCase> {};

TEST_P(AllKill, IsOfferedOnlyForAKillInItsRoundAndOnceThroughARelaunch) {
    const auto& [name, mode, kill, saved, offers] = GetParam();
    const BattleLayout layout{.monsters = kill == Kill::None ? "" : monsterAt(5, 3), .obstacles = "7,0,1,-1;"};
    if (mode == CurrentGameMode::Endless) {
        ASSERT_TRUE(startEndless(game));
        DailyManager::getInstance().cancelSchedule();
        ASSERT_TRUE(layOut(game, layout));
    } else {
        ASSERT_TRUE(begin(layout));
    }
    const auto firstRound = manager().getRound();
    const int step = mode == CurrentGameMode::Endless ? 1 : -1;

    switch (kill) {
        case Kill::BySword: ASSERT_TRUE(throwAndKill(*board().getMonsters()[0])); break;
        case Kill::ByPhoenix:
            weaken(*board().getMonsters()[0]);
            ASSERT_TRUE(summon(SummonKind::Phoenix));
            ASSERT_TRUE(game.runUntil([&] { return board().getMonsters().empty() && isReadyToAim(game); }, 10));
            [[fallthrough]];
        case Kill::None: aimAndThrow(game, UP); break;
    }
    TrillionNumber coins;
    if (saved == Saved::WithTheOfferOpen) {
        ASSERT_TRUE(game.runUntil([&] { return game.find<AllKillPopDialog>() != nullptr; }, 10));
        ++allKillOffers;
        coins = manager().getCoin();
    }
    if (saved != Saved::Never) {
        game.background();
        ASSERT_TRUE(relaunch(mode));
    }

    ASSERT_TRUE(settleCounting());
    EXPECT_EQ(manager().getRound(), firstRound + step);
    // The obstacle has gone down a row, and monsters have come on the top row.
    EXPECT_EQ(board().getStageObjects().at(0)->getCell(), (BoardCell{6, 0}));
    EXPECT_FALSE(board().getMonsters().empty());
    EXPECT_TRUE(std::ranges::all_of(board().getMonsters(),
                                    [](const Monster* monster) { return monster->getCell().row == TOP_ROW; }));
    ASSERT_TRUE(throwPastEveryone());
    EXPECT_EQ(allKillOffers, offers);
    EXPECT_EQ(manager().getRound(), firstRound + 2 * step);
    // An offer paid before the save is not paid again.
    if (saved == Saved::WithTheOfferOpen) {
        EXPECT_EQ(manager().getCoin(), coins);
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, AllKill, testing::ValuesIn(ALL_KILL_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ResumedBattle, AllKillIsOfferedOnceThroughThePauseAndTheTitleThreeTimesOver) {
    ASSERT_TRUE(begin({.monsters = monsterAt(5, 3), .obstacles = "7,0,1,-1;"}));
    ASSERT_TRUE(throwAndKill(*board().getMonsters()[0]));
    ASSERT_TRUE(game.runUntil([&] { return game.find<AllKillPopDialog>() != nullptr; }, 10));
    const TrillionNumber coins = manager().getCoin();
    for (int lap = 0; lap < 3; ++lap) {
        SCOPED_TRACE(lap);
        ASSERT_TRUE(game.tapButton("UI/btn_pause_off.png") && waitForScene(game, "PauseScene"));
        ASSERT_TRUE(game.tapButton("UI/btn_titleback_off.png") && waitForScene(game, "TitleScene"));
        ASSERT_TRUE(game.tapButton("UI/btn_gamestart_off.png") && waitForScene(game, "LoadingScene"));
        ASSERT_TRUE(game.tapButton("UI/btn_go_off.png") && waitForScene(game, "GameScene"));
        ASSERT_TRUE(settleCounting() && throwPastEveryone());
    }
    EXPECT_EQ(allKillOffers, 0);
    EXPECT_EQ(manager().getCoin(), coins);
    EXPECT_EQ(manager().getMonsterKilledNumber(), 1);
}

TEST_F(ResumedBattle, BossCutInPlayingWhenSavedPlaysAgainTakesNoThrowAndTheBossComesDown) {
    // Its cut-in plays in the next round, which brings it onto the board.
    ASSERT_TRUE(begin({.monsters = bystander() + bossAt(TOP_ROW - 1, 2, 0)}));
    aimAndThrow(game, UP);
    ASSERT_TRUE(game.runUntil([&] { return game.find<BossCutIn>() != nullptr; }, 20));
    const auto round = manager().getRound();
    game.background();

    // The round goes on for longer than the stage's first second keeps touches out.
    ASSERT_TRUE(relaunch());
    game.seconds(1.5f);
    ASSERT_NE(game.find<BossCutIn>(), nullptr);
    // The cut-in takes the touch, but the stage would not take it either.
    EXPECT_FALSE(stageScene()->canAim());
    aimAndThrow(game, UP);
    game.frames();
    EXPECT_FALSE(std::ranges::any_of(board().getWeapons(), &BoardWeapon::isFlying));
    ASSERT_TRUE(settleCounting());
    EXPECT_EQ(cutIns, 1);
    EXPECT_EQ(manager().getRound(), round);
    const Ref<Monster> boss = board().getBosses().at(0);
    EXPECT_TRUE(boss->isVisible());
    EXPECT_EQ(boss->getCell(), (BoardCell{6, 2}));
    ASSERT_TRUE(throwPastEveryone());
    EXPECT_EQ(cutIns, 1);
    EXPECT_EQ(boss->getCell(), (BoardCell{5, 2}));
}

TEST_F(ResumedBattle, DiamondSavedInFlightComesBackWithItsRoundEnded) {
    ASSERT_TRUE(begin({.monsters = bystander(), .boxes = boxRecord({5, 3}, BuffType::Diamond)}));
    const int diamonds = manager().getDiamond();
    const auto round = manager().getRound();
    aimAndThrow(game, UP);
    ASSERT_TRUE(game.runUntil([&] { return manager().getDiamond() == diamonds + 1; }, 10));
    ASSERT_FALSE(isReadyToAim(game));

    // The diamond saved the game, and the process dies with the swords in the air. The next start is sent to the
    // background and killed as the stage fades in, before the round has been taken up: that save still owes it.
    ASSERT_TRUE(relaunchTowardsTheStage());
    ASSERT_TRUE(game.runUntil([] { return manager().getBoardManager() && director().isChangingScene(); }, 10));
    game.background();
    ASSERT_TRUE(relaunch() && settleCounting());
    EXPECT_EQ(manager().getDiamond(), diamonds + 1);
    EXPECT_EQ(manager().getRound(), round - 1);
    EXPECT_EQ(board().getMonsters().at(0)->getCell(), (BoardCell{7, 0}));
    EXPECT_TRUE(board().getBoxes().empty() || board().getBoxes()[0]->getCell().row == TOP_ROW);
    ASSERT_TRUE(throwPastEveryone());
    EXPECT_EQ(manager().getRound(), round - 2);
    EXPECT_EQ(board().getMonsters().at(0)->getCell(), (BoardCell{6, 0}));
}

TEST_F(ResumedBattle, PhoenixThatKilledTheLastBossClearsTheStageAfterARelaunch) {
    // The phoenix strikes the boss first, and is still out for the other monster when the battle is saved.
    ASSERT_TRUE(begin({.monsters = bossAt(2, 2, 0) + monsterAt(7, 6)}));
    const Ref<Monster> boss = board().getBosses().at(0);
    for (Monster* monster : board().getMonsters()) weaken(*monster);
    ASSERT_TRUE(summon(SummonKind::Phoenix));
    ASSERT_TRUE(game.runUntil([&] { return boss->isDead(); }, 10));
    ASSERT_FALSE(manager().isStageCleared(0));
    const TrillionNumber coins = manager().getCoin(), bossBonus = manager().getStageCoin();
    const int diamonds = manager().getDiamond();
    game.background();

    ASSERT_TRUE(relaunch());
    ASSERT_TRUE(game.runUntil([] { return manager().isStageCleared(0); }, 10));
    EXPECT_EQ(manager().getCoin(), coins + bossBonus);
    EXPECT_EQ(manager().getDiamond(), diamonds + FIRST_CLEAR_DIAMONDS[0]);
    EXPECT_TRUE(waitForScene(game, "EndingScene"));
}

/// The last boss of a stage dies, and the game is killed so many frames later, before the stage's story has ended.
struct UnseenClearCase {
    int stage;
    int frames;
};

class UnseenClear : public ResumedBattle, public testing::WithParamInterface<UnseenClearCase> {};

TEST_P(UnseenClear, StoryPlaysOnceWhenThePlayerGoesOnAndLeadsWhereTheClearWould) {
    const auto [stage, frames] = GetParam();
    ASSERT_TRUE(BattleTest::begin(stage, {.monsters = bossAt(3, 2, stage)}));
    const int diamonds = manager().getDiamond();
    const Ref<Monster> boss = board().getBosses().at(0);
    weaken(*boss);
    aimAndThrow(game, UP);
    ASSERT_TRUE(game.runUntil([&] { return boss->isDead(); }, 10));
    ASSERT_TRUE(manager().isStageCleared(stage));
    const TrillionNumber coins = manager().getCoin();
    game.frames(frames);
    ASSERT_EQ(game.find<GameClearMenu>(), nullptr);

    ASSERT_TRUE(relaunchTowardsTheStage());
    ASSERT_TRUE(waitForScene(game, "EndingScene"));
    keepShot(game, format("unseen-clear-%d-story", stage));
    ASSERT_TRUE(firstPlay::tapThroughStory(game));
    EXPECT_TRUE(manager().isStageEndingAnimationPlayed());
    ASSERT_TRUE(game.runUntil([&] { return game.find<GameClearMenu>() != nullptr; }, 5));
    game.seconds(3);
    keepShot(game, format("unseen-clear-%d-results", stage));
    ASSERT_TRUE(game.tapButton("UI/btn_go_off.png") && waitForScene(game, "StageSelectScene"));
    // The clear paid when the boss died, and the story pays nothing more.
    EXPECT_EQ(manager().getDiamond(), diamonds + FIRST_CLEAR_DIAMONDS[stage]);
    EXPECT_EQ(manager().getCoin(), coins);

    // Once seen, it is not owed.
    ASSERT_TRUE(relaunchTowardsTheStage());
    EXPECT_TRUE(waitForScene(game, "StageSelectScene"));
}

INSTANTIATE_TEST_SUITE_P(Kills, UnseenClear,
                         testing::Values(UnseenClearCase{0, 60}, UnseenClearCase{0, 200}, UnseenClearCase{0, 400},
                                         UnseenClearCase{STAGE_COUNT - 1, 200}),
                         [](const auto& info) {
                             return format("Stage%dAfter%dFrames", info.param.stage, info.param.frames);
                         });

/// A save that owes the story of a stage it has not cleared, with or without a battle of that stage saved, as an edited
/// save may. No game of ours writes it.
class StoryOwedWithoutAClear : public ResumedBattle, public testing::WithParamInterface<bool> {};

TEST_P(StoryOwedWithoutAClear, IsDroppedAndTheLoadingSceneLeadsWhereItWouldWithoutIt) {
    const bool battleSaved = GetParam();
    ASSERT_TRUE(begin({.monsters = bystander()}));
    ASSERT_FALSE(manager().isStageCleared(0));
    DataManager::getInstance().saveData("SAVE_GAME_CLEAR_STORY_OWED_KEY", true);
    if (!battleSaved) DataManager::getInstance().saveData("SAVE_GAME_BATTLE_KEY", false);
    game.frames();

    // The story would show a clear that never was.
    ASSERT_TRUE(relaunchTowardsTheStage());
    EXPECT_TRUE(waitForScene(game, battleSaved ? "GameScene" : "StageSelectScene")) << game.sceneName();
    EXPECT_FALSE(manager().isClearStoryOwed());
}

INSTANTIATE_TEST_SUITE_P(Saves, StoryOwedWithoutAClear, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "WithABattle" : "OnTheMap"); });

TEST_F(ResumedBattle, MapSavedAsItScrollsComesBackWhereTheBoardIs) {
    ASSERT_TRUE(begin({.monsters = bystander(), .round = 49}));
    aimAndThrow(game, UP);
    ASSERT_TRUE(settle(game));
    ASSERT_EQ(manager().getRound(), 48);
    game.seconds(1);
    const std::vector<float> scrolled = ground();

    // Killed after the save of the fourth round, which was made as the ground began to scroll.
    ASSERT_TRUE(relaunch() && settle(game));
    EXPECT_EQ(board().getMonsters().at(0)->getCell(), (BoardCell{7, 0}));
    EXPECT_EQ(ground(), scrolled);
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
