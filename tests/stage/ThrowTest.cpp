/*
 * Plays short battles through simulated touches and checks what throws and summons do to the
 * board, the coins and diamonds, and the scene. A test lays out monsters, boxes and obstacles as
 * text records, throws with playRound or aimAndThrow, then reads the result from the board and the
 * game manager. Counters that a throw changes are read before it and compared afterwards. Laying
 * out a battle starts a new stage scene, so objects taken from the board belong to the latest
 * layout. aimAndThrow returns while the sword still flies; settle must follow before a finished
 * round can be judged.
 */
#include <cmath>

#include "BattleTest.h"
#include "engine/physics/PhysicsBody.h"
#include "stage/objects/GolemWall.h"
#include "stage/objects/PointingArrow.h"

namespace quorravel {
namespace {

using Throw = BattleTest;

TEST_F(Throw, KillsPaysAndBringsTheBoardDownARow) {
    ASSERT_TRUE(begin(0, {.monsters = monsterAt(5, 3) + bystander(), .boxes = boxRecord({3, 3}, BuffType::Sword)}));
    // The Refs keep both monsters readable after the throw, when the killed one has left the
    // board.
    const Ref<Monster> target = board().getMonsters()[0], other = board().getMonsters()[1];
    weaken(*target);
    const auto round = manager().getRound();

    ASSERT_TRUE(playRound(game, UP));
    EXPECT_EQ(manager().getMonsterKilledNumber(), 1);
    EXPECT_EQ(manager().getCoin(), target->getMaxHP());
    EXPECT_EQ(target->getParent(), nullptr);
    // One sword from the layout's default plus one from the box.
    EXPECT_EQ(board().getWeapons().size(), 2u);
    // The round counter runs down: a finished round takes one off it.
    EXPECT_EQ(manager().getRound(), round - 1);
    EXPECT_LT(other->getPosition().distance(board().getBlockPosition(7, 0)), 0.01f);
    // A row has seven cells, so fewer than seven free means something new came in at the top.
    EXPECT_LT(board().getFreeCells(TOP_ROW).size(), 7u);
}

TEST_F(Throw, SwordFliesThroughEveryAimingDotAlsoAfterTheWall) {
    ASSERT_TRUE(startStage(game, 0));
    for (const auto level : {WeaponMagnitudeLevel::Normal, WeaponMagnitudeLevel::Fastest}) {
        for (const Vec2 direction : {Vec2{1, 1}, Vec2{-2, 1}, Vec2{2, 3}}) {
            ASSERT_TRUE(layOut(game, {.boxes = boxRecord({2, 3}, BuffType::MP)}));
            // With its collision off, the box that fills the layout cannot turn the sword off the
            // dotted path.
            board().getBoxes()[0]->setCollisionEnable(false);
            manager().setWeaponMagnitude(level);
            const Vec2 finger = aim(game, direction);
            std::vector<Vec2> dots;
            for (const Node* dot : game.find<PointingArrow>()->getChildren()) {
                if (dot->isVisible()) dots.push_back(dot->getPosition());
            }
            // Without this, an arrow that showed no dots would pass the final check for zero dots
            // left.
            ASSERT_GT(dots.size(), 15u);

            game.touch(TouchPhase::Ended, finger);
            const Ref<BoardWeapon> sword = board().getWeapons()[0];
            for (int frame = 0; frame < 200; ++frame) {
                const Vec2 from = sword->getPosition();
                const Vec2 heading = sword->getBody()->getVelocity().normalized();
                // Strikes off the dots the sword is passing. The cross product with the unit
                // heading is the dot's distance from the line of flight: heading {0, 1} and way
                // {1, 20} give 1, under 1.5, so that dot goes, while way {2, 20} gives 2 and
                // stays. A zero heading would give 0 for every dot, hence the test for it.
                std::erase_if(dots, [&](Vec2 dot) {
                    const Vec2 way = dot - from;
                    return sword->isFlying() && heading != Vec2{} && way.length() < 30 &&
                           std::abs(way.x * heading.y - way.y * heading.x) < 1.5f;
                });
                game.frames();
            }
            EXPECT_EQ(dots.size(), 0u) << direction.x << " at speed " << toInt(level);
            ASSERT_TRUE(settle(game));
        }
    }
}

TEST_F(Throw, TapAndCancelZoneDoNotThrowAndADragWithNoSideGoesStraightUp) {
    ASSERT_TRUE(begin(0, {.monsters = bystander()}));
    game.tap(aimingSpot());
    const Vec2 finger = aim(game, {2, 1});
    game.touch(TouchPhase::Moved, {finger.x, 170});
    game.touch(TouchPhase::Ended, {finger.x, 170});
    // Asked at once instead of through settle, which would wait out a mistaken throw and hide it.
    ASSERT_TRUE(isReadyToAim(game));

    game.touch(TouchPhase::Began, aimingSpot());
    // The finger lifts 15 lower with no sideways movement, so the aim has no side to take.
    game.touch(TouchPhase::Ended, aimingSpot() - Vec2{0, 15});
    game.seconds(0.5f);
    const Vec2 flown = board().getWeapons()[0]->getPosition() - board().getThrowStart();
    EXPECT_EQ(flown.x, 0);
    EXPECT_GT(flown.y, 200);
}

TEST_F(Throw, EndsWhenTheOnlySwordFallsOffTheScreen) {
    ASSERT_TRUE(begin(0, {.monsters = bystander()}));
    aimAndThrow(game, UP);
    game.seconds(0.5f);
    board().getWeapons()[0]->setPosition({30, -400});
    // The limit of 5 seconds replaces the usual 120, so a round that hangs on the lost sword fails
    // quickly.
    ASSERT_TRUE(settle(game, 5));
    EXPECT_EQ(board().getThrowStart().x, manager().getPedding() + 150);
}

TEST_F(Throw, BreakButtonEndsItEarlyAndTheSwordsAreMended) {
    ASSERT_TRUE(begin(0, {.monsters = bystander(), .swords = 100, .partners = 3}));
    aimAndThrow(game, {4, 1});
    ASSERT_TRUE(game.tapButton("UI/btn_weapons_break_off.png", 2.5f));
    ASSERT_TRUE(settle(game, 2));
    EXPECT_TRUE(std::ranges::none_of(board().getWeapons(), &BoardWeapon::isBroken));
}

TEST_F(Throw, FreesAPartnerWhoThrowsNextTime) {
    ASSERT_TRUE(begin(0, {.monsters = bystander(), .boxes = boxRecord({4, 3}, BuffType::Partner), .swords = 10}));
    ASSERT_TRUE(playRound(game, UP));
    // Must stop the test here if it fails, since the wait below indexes the first partner.
    ASSERT_EQ(board().getPartners().size(), 1u);
    game.seconds(0.5f);
    aimAndThrow(game, UP);
    EXPECT_TRUE(game.runUntil([] { return board().getPartners()[0]->getPartnerWeapon()->getPositionY() > 300; }));
    EXPECT_TRUE(settle(game));
}

TEST_F(Throw, OpensAnItemBoxIntoSomethingElse) {
    ASSERT_TRUE(begin(0, {.monsters = bystander(), .boxes = boxRecord({4, 3}, BuffType::ItemBox)}));
    aimAndThrow(game, UP);
    // The opened box still counts while its replacement is added behind it, which makes two and
    // puts the new one at index 1.
    ASSERT_TRUE(game.runUntil([] { return board().getBoxes().size() == 2; }, 2));
    const Ref<BoardBuff> item = board().getBoxes()[1];
    EXPECT_EQ(item->getCell(), (BoardCell{4, 3}));
    // Has to be checked before more frames run, because the item shows itself and becomes solid
    // shortly after.
    EXPECT_FALSE(item->isVisible());
    EXPECT_TRUE(game.runUntil([&] { return item->isVisible() && item->isCollisionEnable(); }, 1));
}

class Obstacle : public BattleTest {
protected:
    /// Throws straight at one obstacle, in a stage that has every type.
    Ref<StageObject> strike(StageObjectType type, int swords) {
        // EXPECT is used because a failed ASSERT returns without a value, which a function
        // returning a Ref cannot do.
        EXPECT_TRUE(layOut(
            game,
            {.monsters = bystander(), .obstacles = stageObjectRecord({4, 3}, type, BoomType::None), .swords = swords}));
        Ref<StageObject> object = board().getStageObjects().at(0);
        EXPECT_TRUE(playRound(game, UP));
        return object;
    }
    /// What stands on a cell: monsters and boxes.
    static auto countOn(BoardCell cell) {
        const auto covers = [&](const BoardObject* object) { return object->covers(cell); };
        // Asking covers instead of comparing cells also counts a big monster that merely reaches
        // over the cell.
        return std::ranges::count_if(board().getMonsters(), covers) + std::ranges::count_if(board().getBoxes(), covers);
    }
};

TEST_F(Obstacle, EachTypeActsInItsOwnWay) {
    using enum StageObjectType;
    ASSERT_TRUE(startStage(game, 6));
    for (const auto type : {Surprise, Nest}) {
        EXPECT_TRUE(strike(type, 1)->isDestoryed());
        // The obstacle stood in row 4 and the round brought the board down, so what came out of it
        // is looked for in row 3.
        EXPECT_EQ(countOn({3, 3}), 1);
    }
    EXPECT_EQ(strike(Scenery, 1)->getBody(), nullptr);
    EXPECT_FALSE(strike(Block, 40)->isDestoryed());
    // This and the next line bracket the limit: 29 swords leave it standing, 30 destroy it.
    EXPECT_FALSE(strike(Crumbling, 29)->isDestoryed());
    EXPECT_TRUE(strike(Crumbling, 30)->isDestoryed());
    EXPECT_FALSE(strike(Bomb, 9)->isDestoryed());
}

TEST_F(Obstacle, BombChainKillsTheLastBossAndClearsTheStageOnce) {
    const auto bomb = [](int column, BoomType boom) {
        return stageObjectRecord({3, column}, StageObjectType::Bomb, boom);
    };
    // A throw straight up meets column 3, so the bombs in columns 4 and 5 depend on the first
    // one's horizontal blast to set them off.
    ASSERT_TRUE(
        begin(6, {.monsters = bossAt(4, 4, 6) + monsterAt(4, 3),
                  .boxes = boxRecord({2, 5}, BuffType::Partner),
                  .obstacles = bomb(3, BoomType::Horizontal) + bomb(4, BoomType::Round) + bomb(5, BoomType::Round),
                  .swords = 14}));
    for (Monster* monster : board().getMonsters()) weaken(*monster);
    const int diamonds = manager().getDiamond();
    ASSERT_TRUE(playRound(game, UP));
    EXPECT_TRUE(board().isStageCleared());
    EXPECT_EQ(manager().getMonsterKilledNumber(), 2);
    // An exact sum, so a reward paid twice for the same clear would fail.
    EXPECT_EQ(manager().getDiamond(), diamonds + FIRST_CLEAR_DIAMONDS[6]);
    // The partner's box stands close to the blasts, yet clearing the stage this way must free
    // nobody.
    EXPECT_TRUE(board().getPartners().empty());
    EXPECT_TRUE(waitForScene(game, "EndingScene"));
}

using Summon = BattleTest;

TEST_F(Summon, UnicornStaysUntilItsHitsAreSpent) {
    ASSERT_TRUE(begin(5, {.monsters = monsterAt(4, 3), .swords = 100}));
    const auto aura = [] { return board().getHero()->getChildren().size() == 2; };
    ASSERT_TRUE(summon(SummonKind::Unicorn) && settle(game));
    EXPECT_TRUE(aura());
    ASSERT_TRUE(playRound(game, UP));
    // The throw has spent a use for each of its hundred hits; the rest are spent by hand.
    int left = 1;
    while (SkillManager::getInstance().useUnicorn()) ++left;
    EXPECT_FALSE(aura());
    SkillManager::getInstance().activateActiveSkill(SummonKind::Unicorn);
    // Counting starts at one to include the call that returns false: three true answers and then a
    // false make 4.
    int all = 1;
    while (SkillManager::getInstance().useUnicorn()) ++all;
    // If a full unicorn takes 120 calls, at most 20 may be left after a hundred hits. The floor of
    // 1 is needed because left never counts below one, even when the throw spent everything.
    EXPECT_LE(left, std::max(all - 100, 1));
}

TEST_F(Summon, CarbuncleFindsTheOneFreeCell) {
    std::string scenery;
    // Cells are numbered row * 7 + column. Starting at 15, which is {2, 1}, and ending at 62,
    // which is {8, 6}, leaves {2, 0} as the one gap in rows 2 to 8.
    for (int cell = 2 * 7 + 1; cell < 9 * 7; ++cell) {
        scenery += stageObjectRecord({cell / 7, cell % 7}, StageObjectType::Scenery, BoomType::None);
    }
    ASSERT_TRUE(begin(0, {.obstacles = scenery}));
    ASSERT_TRUE(summon(SummonKind::Carbuncle));
    // Forty further activations find the gap already taken and must not add a second box.
    for (int i = 0; i < 40; ++i) board().summonSkillActivate(SummonKind::Carbuncle);
    ASSERT_TRUE(settle(game));
    ASSERT_EQ(board().getBoxes().size(), 1u);
    EXPECT_EQ(board().getBoxes()[0]->getCell(), (BoardCell{2, 0}));
}

TEST_F(Summon, GolemSendsSwordsBackUpUntilItBreaks) {
    ASSERT_TRUE(begin(0, {.monsters = bystander(), .swords = 60}));
    ASSERT_TRUE(summon(SummonKind::Golem) && settle(game));
    manager().setWeaponMagnitude(WeaponMagnitudeLevel::Fastest);
    aimAndThrow(game, UP);
    const Ref<BoardWeapon> sword = board().getWeapons()[0];
    // The sword must first be seen coming down; it starts out flying up, so the next wait alone
    // would succeed before it reached the golem.
    ASSERT_TRUE(game.runUntil([&] { return sword->getBody()->getVelocity().y < 0; }, 2));
    EXPECT_TRUE(game.runUntil([&] { return sword->getBody()->getVelocity().y > 0; }, 2));
    ASSERT_TRUE(settle(game));
    EXPECT_EQ(game.find<GolemWall>(), nullptr);
}

TEST_F(Summon, PhoenixKillsBothLastBossesUncountedAndClearsTheStageOnce) {
    ASSERT_TRUE(begin(LAST_STAGE, {.monsters = monsterAt(2, 3) + bossAt(5, 0, 7) + bossAt(5, 4, 7)}));
    for (Monster* monster : board().getMonsters()) weaken(*monster);
    const int diamonds = manager().getDiamond();
    ASSERT_TRUE(summon(SummonKind::Phoenix) && settle(game));
    EXPECT_TRUE(board().isStageCleared());
    // Unlike the bomb chain's victims, those of the phoenix stay out of the kill count.
    EXPECT_EQ(manager().getMonsterKilledNumber(), 0);
    // Two bosses fall, but the first-clear reward is added once.
    EXPECT_EQ(manager().getDiamond(), diamonds + FIRST_CLEAR_DIAMONDS[LAST_STAGE]);
    EXPECT_TRUE(waitForScene(game, "EndingScene"));
}

}  // namespace
}  // namespace quorravel
