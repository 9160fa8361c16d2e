#include "stage/SavedBattle.h"

#include <gtest/gtest.h>

#include "support/Sandbox.h"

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

}  // namespace
}  // namespace quorravel
