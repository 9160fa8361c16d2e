/*
 * Keeps the tables for monsters and obstacles, which the constructor reads once from
 * GameDataManager, and answers from them: which monster, colour or obstacle to draw, and what
 * outline and health ratio it has. Lookups by stage or id go through entry, so an unknown one ends
 * in a blank value, an empty outline or a default instead of a failed access.
 */
#include "stage/BoardObjectManager.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "save/SaveText.h"

namespace quorravel {
namespace {

constexpr int LAST_MIDDLE_MONSTER_ID = 99;
enum OutlineKind { SQUARE, DIAMOND };

/// A blank entry for an index outside the table.
template <class T>
const T& entry(const std::vector<T>& table, int index) {
    // One shared blank per type, static because a reference to it is returned.
    static const T BLANK{};
    return index >= 0 && index < std::ssize(table) ? table[index] : BLANK;
}

BoardObjectManager::Outline inPoints(const PhysicsBodyShape& shape) {
    BoardObjectManager::Outline outline;
    for (const Vec2 point : shape.points) outline.push_back(point * CELL);
    return outline;
}

}  // namespace

BoardObjectManager::BoardObjectManager() {
    const auto& data = GameDataManager::getInstance();
    const auto objects = data.getStageObjectData();
    for (int stage = 0; stage < STAGE_COUNT; ++stage) {
        stages_.push_back({data.getStageMonster(stage), data.getStageColorData(stage), data.getStageColorRate(stage),
                           entry(objects, stage)});
    }
    smallShapes_ = data.getSmallMonsterShape();
    middleShapes_ = data.getMiddleMonsterShape();
    bossShapes_ = data.getBossMonsterShape();
    // This order fixes the index in getMonsterHpRatio, which subtracts 1 from the size's number.
    for (const auto size : {BoardObjectSizeType::Small, BoardObjectSizeType::Middle, BoardObjectSizeType::Big}) {
        hpRatios_.push_back(data.getMonsterHpRatio(size));
    }
}

std::optional<int> BoardObjectManager::getMonsterRandomId(int stage, BoardObjectSizeType size) const {
    // A copy, because the unsuitable ids are erased from it.
    std::vector<int> ids = entry(stages_, stage).monsters;
    std::erase_if(ids, [&](int id) {
        const bool middle = id >= FIRST_MIDDLE_MONSTER_ID && id <= LAST_MIDDLE_MONSTER_ID;
        // For Small this drops the middle ids, and for the other sizes it drops all but those.
        return middle == (size == BoardObjectSizeType::Small);
    });
    return randomEntry(ids);
}

int BoardObjectManager::getMonsterRandomColor(int stage) const {
    const StageTable& table = entry(stages_, stage);
    // A rate of 30 gives the first colour for rolls 0 to 29 and the second for 30 to 99.
    return entry(table.colors, randomBelow(100) < entry(table.colorRates, 0) ? 0 : 1);
}

BoardObjectManager::Outline BoardObjectManager::getMonsterBody(int id, BoardObjectSizeType size) const {
    if (size == BoardObjectSizeType::Small) return inPoints(entry(smallShapes_, id));
    if (size == BoardObjectSizeType::Middle && id >= FIRST_MIDDLE_MONSTER_ID) {
        return inPoints(entry(middleShapes_, id - FIRST_MIDDLE_MONSTER_ID));
    }
    return {};
}

BoardObjectManager::Outline BoardObjectManager::getBossBody(int stage, const std::string& version) const {
    // The last stage's boss picks its outline by version: "_03", as getMonsterVersion writes it,
    // loses its first character and reads as 3. Otherwise the first outline is used.
    const int index = stage == LAST_STAGE && !version.empty() ? leadingInt(version.substr(1)).value_or(0) : 0;
    return inPoints(entry(entry(bossShapes_, stage), index));
}

bool BoardObjectManager::isKnownMonster(int id, BoardObjectSizeType size) const {
    // Boss outlines are listed by stage, so a boss's id serves as its stage here.
    return !(size == BoardObjectSizeType::Big ? getBossBody(id, {}) : getMonsterBody(id, size)).empty();
}

float BoardObjectManager::getMonsterHpRatio(int id, BoardObjectSizeType size) const {
    for (const auto& [monster, ratio] : entry(hpRatios_, toInt(size) - 1)) {
        if (monster == id) return ratio;
    }
    return 1;
}

std::string BoardObjectManager::getMonsterVersion(int id, BoardObjectSizeType size, int index) {
    return id == LAST_STAGE && size == BoardObjectSizeType::Big ? format("_%02d", index) : "";
}

std::optional<StageObjectType> BoardObjectManager::getStageObjectType(int stage) const {
    const int roll = randomBelow(100);
    for (const BoardStageObjectData& row : entry(stages_, stage).objects) {
        // The percentages add up from row to row: with 20 and 50, rolls 0 to 19 give the first, 20
        // to 49 the second and 50 to 99 no obstacle.
        if (row.cumulativePercent > roll) return static_cast<StageObjectType>(row.objectType);
    }
    return std::nullopt;
}

BoomType BoardObjectManager::getBoomType(int stage, StageObjectType type) const {
    if (type != StageObjectType::Bomb) return BoomType::None;
    return static_cast<BoomType>(randomBelow(getStageObjectCount(stage, type)));
}

std::vector<int> BoardObjectManager::getStageContantType(StageObjectType type) const {
    std::vector<int> found;
    for (int stage = 0; stage < STAGE_COUNT; ++stage) {
        for (const BoardStageObjectData& row : stages_[stage].objects) {
            // A stage with two rows of this type is entered twice.
            if (row.objectType == toInt(type)) found.push_back(stage);
        }
    }
    return found;
}

BoardObjectManager::Outline BoardObjectManager::getStageObjectBody(int stage, StageObjectType type) const {
    switch (getStageObjectShape(stage, type)) {
        case SQUARE: return inPoints({{{0, 0}, {0, 1}, {1, 1}, {1, 0}}});
        // The corners touch the middle of each side of the cell.
        case DIAMOND: return inPoints({{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}});
        default: return {};
    }
}

BoardStageObjectData BoardObjectManager::lastRow(int stage, StageObjectType type) const {
    BoardStageObjectData found;
    for (const BoardStageObjectData& row : entry(stages_, stage).objects) {
        // A later row replaces an earlier one; without a match the default row is returned.
        if (row.objectType == toInt(type)) found = row;
    }
    return found;
}

}  // namespace quorravel
