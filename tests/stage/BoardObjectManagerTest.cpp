/*
 * Checks the lookups and random draws that rest on the stage tables. The fixture writes a tiny
 * table file into a sandbox, starts a host on it and asks the manager, so expected values can be
 * traced to numbers in that file. Gaps in the tables are deliberate: they show what a lookup falls
 * back on.
 */
#include "stage/BoardObjectManager.h"

#include <gtest/gtest.h>

#include <set>

#include "support/Sandbox.h"

namespace quorravel {
namespace {

using enum BoardObjectSizeType;

/// Stage 0 has no middle-sized monster and obstacles for only 80 rolls in 100; the other stages have nothing at all.
constexpr const char* TABLES = R"({
    "STAGE_MONSTER_DATA": [[0, [1, 2], [0, 1], [100, 0]]],
    "STAGE_MONSTER_MIDDLE_SHAPE": [[[0, 0], [0, 2], [2, 0]], [[0, 0], [1, 2], [2, 0]]],
    "STAGE_MONSTER_BIG_SHAPE": [[], [], [], [], [], [], [], [[[0, 0], [0, 3], [3, 0]], [[0, 0], [3, 3], [3, 0]]]],
    "STAGE_MONSTER_SMALL_HP_RATIO": [[1, 0.5]],
    "STAGE_OBJECT_SPAWN_DATA": [[[5, 3, 0, 40], [2, 1, 1, 80]]]
})";

class StageTables : public testing::Test {
protected:
    // Members are built in this order, so the file is on disk before the host starts and before
    // the manager is asked for.
    Sandbox sandbox_;
    std::string file_ = sandbox_.write("assets/data/gameData.json", TABLES);
    HeadlessHost host_{sandbox_.bareOptions()};
    const BoardObjectManager& tables_ = BoardObjectManager::getInstance();
};

// Keeps the distinct results of 300 draws, so that chance can be compared with an exact set. An
// outcome with 20 chances in 100, such as no obstacle, is missed every time with a chance of
// 0.8^300, about 1 in 10^29.
template <class Draw>
auto outcomesOf(Draw draw) {
    std::set<decltype(draw())> outcomes;
    for (int i = 0; i < 300; ++i) outcomes.insert(draw());
    return outcomes;
}

TEST_F(StageTables, DrawsGiveEverythingTheStageHasAndNothingElse) {
    EXPECT_EQ(outcomesOf([&] { return tables_.getMonsterRandomId(0, Small).value(); }), (std::set{0, 1}));
    EXPECT_EQ(outcomesOf([&] { return tables_.getMonsterRandomColor(0); }), std::set{1});
    EXPECT_EQ(outcomesOf([&] { return tables_.getBoomType(0, StageObjectType::Bomb); }),
              (std::set{BoomType::Horizontal, BoomType::Vertical, BoomType::Round}));
    EXPECT_EQ(outcomesOf([&] { return tables_.getStageObjectType(0); }),
              (std::set<std::optional<StageObjectType>>{std::nullopt, StageObjectType::Block, StageObjectType::Bomb}));
}

TEST_F(StageTables, DrawFromATableThatLacksTheEntryComesUpEmpty) {
    EXPECT_FALSE(tables_.getMonsterRandomId(0, Middle));
    EXPECT_FALSE(tables_.getMonsterRandomId(1, Small));
    // One past the last stage, which must find nothing.
    EXPECT_FALSE(tables_.getMonsterRandomId(STAGE_COUNT, Small));
    EXPECT_FALSE(tables_.getStageObjectType(1));
    EXPECT_EQ(tables_.getBoomType(1, StageObjectType::Bomb), BoomType::Horizontal);
    EXPECT_TRUE(tables_.getStageContantType(StageObjectType::Nest).empty());
    EXPECT_TRUE(tables_.getMonsterBody(0, Small).empty());
    EXPECT_EQ(tables_.getMonsterHpRatio(0, Small), 1);
}

TEST_F(StageTables, OutlinesAndRatiosAreFoundByIdAndVersion) {
    // Middle-sized ids start at 50, so 51 takes the second shape, whose point [1, 2] becomes (90,
    // 180) at 90 to a cell.
    EXPECT_EQ(tables_.getMonsterBody(51, Middle).at(1), Vec2(90, 180));
    EXPECT_EQ(tables_.getBossBody(LAST_STAGE, "_00").at(1), Vec2(0, 270));
    EXPECT_EQ(tables_.getBossBody(LAST_STAGE, "_01").at(1), Vec2(270, 270));
    EXPECT_EQ(tables_.getStageObjectBody(0, StageObjectType::Block).at(0), Vec2(45, 0));
    EXPECT_EQ(tables_.getMonsterHpRatio(1, Small), 0.5f);
}

}  // namespace
}  // namespace quorravel
