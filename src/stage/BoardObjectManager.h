#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Singleton.h"
#include "stage/BoardRecords.h"

namespace quorravel {

/// What each stage may put on the board: its monsters with their colours, outlines and shares of hit points, and its
/// obstacles. It answers the draws of the spawns; a draw from a table with nothing suitable in it comes up empty.
class BoardObjectManager : public Singleton<BoardObjectManager> {
public:
    /// In points, from an object's lower left corner. Empty when the tables have none.
    using Outline = std::vector<Vec2>;

    BoardObjectManager();

    std::optional<int> getMonsterRandomId(int stage, BoardObjectSizeType size) const;
    int getMonsterRandomColor(int stage) const;
    Outline getMonsterBody(int id, BoardObjectSizeType size) const;
    Outline getBossBody(int stage, const std::string& version) const;
    /// Whether the tables have a monster of this id and size.
    bool isKnownMonster(int id, BoardObjectSizeType size) const;
    float getMonsterHpRatio(int id, BoardObjectSizeType size) const;
    /// Tells the last stage's two bosses apart; empty for any other monster.
    static std::string getMonsterVersion(int id, BoardObjectSizeType size, int index);

    std::optional<StageObjectType> getStageObjectType(int stage) const;
    /// The number of its pictures or, for a bomb, of its kinds of blast.
    int getStageObjectCount(int stage, StageObjectType type) const { return lastRow(stage, type).variantCount; }
    int getStageObjectShape(int stage, StageObjectType type) const { return lastRow(stage, type).outlineKind; }
    BoomType getBoomType(int stage, StageObjectType type) const;
    /// The stages that have this type of obstacle.
    std::vector<int> getStageContantType(StageObjectType type) const;
    Outline getStageObjectBody(int stage, StageObjectType type) const;

private:
    struct StageTable {
        std::vector<int> monsters;
        std::vector<int> colors;
        std::vector<int> colorRates;
        std::vector<BoardStageObjectData> objects;
    };

    BoardStageObjectData lastRow(int stage, StageObjectType type) const;

    std::vector<StageTable> stages_;
    std::vector<PhysicsBodyShape> smallShapes_;
    std::vector<PhysicsBodyShape> middleShapes_;
    std::vector<std::vector<PhysicsBodyShape>> bossShapes_;
    /// Pairs of id and ratio, for each size from the smallest.
    std::vector<std::vector<std::pair<int, float>>> hpRatios_;
};

}  // namespace quorravel
