/*
 * Writes the objects of a battle as delimited text and reads them back, checking numbers against
 * their ranges before they become enums or cells. Each kind of record has a writer and a reader
 * that must agree on the order of the fields, so a change to one needs the same change in the
 * other. The list readers share readList, which hands each record's fields to the reader for its
 * kind; an empty result from that reader ends the list.
 */
#include "stage/SavedBattle.h"

#include <limits>
#include <optional>

#include "engine/base/Format.h"
#include "save/SaveText.h"
#include "stage/BoardObjectManager.h"

namespace quorravel {
namespace {

using Fields = std::vector<std::string>;

constexpr int NO_LIMIT = std::numeric_limits<int>::max();
/// Older saves gave the bosses this colour.
constexpr int FORMER_BOSS_COLOR = 4;
constexpr int SECOND_BOSS_COLUMN = 4;

// Both bounds are included. A field with no number gives nothing, just like one out of range.
std::optional<int> numberIn(const std::string& field, int lowest, int highest) {
    const auto number = leadingInt(field);
    return number && *number >= lowest && *number <= highest ? number : std::nullopt;
}

/// Only the lowest row has to be on the board: a large monster may still reach above it.
std::optional<BoardObjectPositionData> readPosition(int size, const std::string& rows, const std::string& columns) {
    // Only the first row and column are read as numbers here. The column's limit leaves room for
    // the full width: an object of size 2 may start no further than BOARD_COLUMNS - 2.
    const auto row = numberIn(rows, 0, TOP_ROW);
    const auto column = numberIn(columns, 0, BOARD_COLUMNS - size);
    if (!row || !column) return std::nullopt;
    // The full cell lists are rebuilt from that first cell, and the saved lists have to equal
    // them, so a list with a missing or stray cell is refused even when its first cell is good.
    auto position = positionAt({*row, *column}, static_cast<BoardObjectSizeType>(size));
    if (position.rows != splitInts(rows, "|") || position.columns != splitInts(columns, "|")) return std::nullopt;
    return position;
}

std::optional<MonsterData> readMonster(const Fields& fields) {
    // The sixth field, the hit points, has to be present although its value is not looked at.
    if (fields.size() != 6) return std::nullopt;
    const auto size = numberIn(fields[0], toInt(BoardObjectSizeType::Small), toInt(BoardObjectSizeType::Big));
    // The size is settled first, because the position's limits depend on it.
    const auto position = size ? readPosition(*size, fields[1], fields[2]) : std::nullopt;
    const auto id = numberIn(fields[3], 0, NO_LIMIT);
    const auto color = numberIn(fields[4], 0, BOSS_COLOR);
    if (!position || !id || !color) return std::nullopt;
    if (!BoardObjectManager::getInstance().isKnownMonster(*id, position->sizeType)) return std::nullopt;

    // Only a big monster's 4 is turned into BOSS_COLOR; a smaller monster of colour 4 keeps it.
    const bool recolored = position->sizeType == BoardObjectSizeType::Big && *color == FORMER_BOSS_COLOR;
    // Picks the version by place: a monster whose first column is 4 gets index 1, any other gets
    // 0.
    const int index = position->columns.front() == SECOND_BOSS_COLUMN ? 1 : 0;
    return MonsterData{*position, *id, recolored ? BOSS_COLOR : *color,
                       BoardObjectManager::getMonsterVersion(*id, position->sizeType, index)};
}

std::optional<BuffData> readBox(const Fields& fields) {
    if (fields.size() != 4 || !numberIn(fields[0], 1, 1)) return std::nullopt;
    const auto position = readPosition(1, fields[1], fields[2]);
    const auto type = numberIn(fields[3], 0, NO_LIMIT);
    // None itself is refused, while a number above it passes and is read as a sword on the next
    // line.
    if (!position || !type || *type == toInt(BuffType::None)) return std::nullopt;
    return BuffData{*position, *type > toInt(BuffType::None) ? BuffType::Sword : static_cast<BuffType>(*type)};
}

std::optional<StageObjectData> readStageObject(const Fields& fields) {
    if (fields.size() < 3) return std::nullopt;
    const auto position = readPosition(1, fields[0], fields[1]);
    const auto type = numberIn(fields[2], 0, toInt(StageObjectType::Bomb));
    // A record of three fields is accepted and gets BoomType::None; a fourth field that is present
    // but out of range makes the whole record fail.
    const std::optional<int> boom =
        fields.size() > 3 ? numberIn(fields[3], toInt(BoomType::None), toInt(BoomType::Round)) : toInt(BoomType::None);
    if (!position || !type || !boom) return std::nullopt;
    return StageObjectData{.position = *position,
                           .objectType = static_cast<StageObjectType>(*type),
                           .boomType = static_cast<BoomType>(*boom)};
}

template <class Record>
std::vector<Record> readList(std::string_view text, std::optional<Record> (*read)(const Fields&)) {
    // The ";" after the last record does no harm: an empty part has too few fields for any of the
    // readers, so it could only end the loop.
    std::vector<Record> records;
    for (const std::string& part : splitText(text, ";")) {
        const auto record = read(splitText(part, ","));
        if (!record) break;
        records.push_back(*record);
    }
    return records;
}

}  // namespace

// Size type 2 on rows 3 and 4 and columns 1 and 2, with id 7, colour 2 and "50" hit points, gives
// "2,3|4,1|2,7,2,50;".
std::string monsterRecord(const MonsterData& monster, const std::string& maxHp) {
    const BoardObjectPositionData& cells = monster.position;
    return format("%d,%s,%s,%d,%d,%s;", cells.sizeType, joinInts(cells.rows, "|"), joinInts(cells.columns, "|"),
                  monster.monsterId, monster.color, maxHp);
}

// A box fills one cell, so its row and column are single numbers, which readPosition takes as
// lists of one.
std::string boxRecord(BoardCell cell, BuffType type) {
    return format("%d,%d,%d,%d;", BoardObjectSizeType::Small, cell.row, cell.column, type);
}

std::string stageObjectRecord(BoardCell cell, StageObjectType type, BoomType boom) {
    return format("%d,%d,%d,%d;", cell.row, cell.column, type, boom);
}

std::string roundRecord(const SavedRound& round) {
    return format("%d,%d", round.state, round.monsterKilled);
}

std::vector<MonsterData> readMonsters(std::string_view text) {
    return readList(text, readMonster);
}

std::vector<BuffData> readBoxes(std::string_view text) {
    return readList(text, readBox);
}

std::vector<StageObjectData> readStageObjects(std::string_view text) {
    return readList(text, readStageObject);
}

// The two fields stand or fall together: if the state is bad, a good kill flag is dropped as well,
// and the default round is returned.
SavedRound readRound(std::string_view text) {
    const Fields fields = splitText(text, ",");
    if (fields.size() != 2) return {};
    const auto state = numberIn(fields[0], toInt(GameStatus::WaitingForThrow), toInt(GameStatus::BoardMoving));
    const auto killed = numberIn(fields[1], 0, 1);
    if (!state || !killed) return {};
    return {static_cast<GameStatus>(*state), *killed == 1};
}

}  // namespace quorravel
