#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Format.h"
#include "save/SaveText.h"

// Tables and texts with round numbers, for tests that must not change when the game is balanced.

namespace quorravel::SmallTables {

inline std::string table(const char* name, int count, const std::function<std::string(int)>& row) {
    std::vector<std::string> rows;
    for (int id = 0; id < count; ++id) rows.push_back(row(id));
    return format(R"("%s": [%s])", name, joinTexts(rows, ","));
}

inline const char* flag(bool value) {
    return value ? "true" : "false";
}

/// The tags that the game relies on; every other normal achievement is tagged 100 above its row.
inline int normalTag(int row) {
    if (row <= 4 || row == 19) return row;
    if (row == 49 || row == 50) return row - 44;
    if (row >= 27 && row <= 33) return row + 2;
    return row >= 51 ? row - 15 : row + 100;
}

/// Stages take one clear, the coin achievements 1,000, 10,000... coins, and all others three of what they count.
inline std::string normalAchievement(int row) {
    std::string requirement = normalTag(row) <= 6 ? "1" : "3";
    if (row >= 38 && row <= 41) requirement = format(R"("1000%s")", std::string(row - 38, '0'));
    return format("[%d, 1, 2, %s, %s, false]", normalTag(row), requirement, flag(row == 17 || row == 18));
}

/// Item n is worth n + 1 and gains 2 a level, up to level 5. Items 32 to 38 are rare, and 12 is drawn only once.
inline std::string item(int id) {
    return format("[%d, 1, %d, 2, 5, false, %s, %s, %s]", id, id + 1, flag(id == 0 || (id >= 7 && id <= 10)),
                  flag(id == 12), flag(id >= 32 && id <= 38));
}

/// Three kinds to a class, of which only the commonest are in the draws. Each has an attack of 10 × 2.
inline std::string weapon(int id, int firstId) {
    const int rarity = id < firstId ? 0 : (id - firstId) / 3;
    return format("[%d, 0.5, 2, %s, false, 10, %d, %d, 2]", id, flag(id >= firstId && rarity == 0), id % 4, rarity);
}

inline std::string classChances(int rarity) {
    return format("[%s]", joinInts(std::vector(8, std::array{100, 60, 30, 15, 5}[rarity]), ","));
}

inline std::string gameData() {
    // Missions 0 to 8 count the event of their number, and 9 counts monsters again.
    const auto mission = [](int id) {
        return format("[%d, 0, 1, 2, 1, 50, %d, %s]", id == 9 ? 2 : id, id == 7 ? 1000 : 3, flag(id == 6));
    };
    const std::vector<std::string> tables{
        R"("PASSIVE_SKILL_DATA": [[0, 0, 1, false, 100, 1, 1.5, -1], [0, 0, 2, false, 200, 1.5, 1.3, -1],
            [0, 0, 1, false, 70, 1, 50, -1], [0, 2, 1, false, 1000, 1, 3, 2], [1, 0.3, 10, false, 300, 0.1, 1.1, -1],
            [0, 0, 20, false, 400, 5, 2, 5], [0, 0, 30, false, 500, 5, 2, 5]])",
        table("ACTIVE_SKILL_DATA", 4, [](int id) { return format("[%d, 5, false, 1000, 1.5, 1.7]", id % 2); }),
        table("ITEM_DATA", 40, item),
        table("PLAYER_WEAPON_DATA", 15, [](int id) { return weapon(id, 0); }),
        table("PARTNER_WEAPON_DATA", 13, [](int id) { return weapon(id, 1); }),
        table("PLAYER_WEAPON_PROPABILITY", 5, classChances),
        table("PARTNER_WEAPON_PROPABILITY", 5, classChances),
        table("ACHIEVEMENT_DATA", 53, normalAchievement),
        table("ENDLESS_GAME_ACHIEVEMENT_DATA", 25,
              [](int row) { return format("[%d, 0, 5, 3, %s, true]", 24 - row, flag(row == 16)); }),
        table("DAILY_BONUS_DATA", 7, [](int id) { return format("[%d, %d, %d, 0, 0, 100]", id + 1, id % 3, id + 1); }),
        table("DAILY_MISSION_DATA", 11, mission)};
    return format("{%s}", joinTexts(tables, ","));
}

/// Every cell of the big tables names its language, row and column: "JP 3.1".
inline std::string gameText(const char* code) {
    const auto cells = [code](int row) {
        return format(R"(["%s %d.0", "%s %d.1", "%s %d.2 %%s"])", code, row, code, row, code, row);
    };
    const std::vector<std::string> tables{
        table("PASSIVE_SKILL_TEXT_DATA", 8, cells),
        table("ACTIVE_SKILL_TEXT_DATA", 5, cells),
        table("ITEM_TEXT_DATA", 41, cells),
        table("ACHIEVEMENT_TEXT_DATA", 54, cells),
        table("ENDLESS_GAME_ACHIEVEMENT_TEXT_DATA", 26, cells),
        table("DAILY_MISSION_TEXT_DATA", 11, cells),
        table("DAILY_BONUS_TEXT_DATA", 7, [code](int id) { return format(R"("%s day %d")", code, id + 1); }),
        R"("ITEM_MANAGER_TEXT_DATA": ["Lv%lld", "complete", "gift", "%lld swords"])",
        R"("DAILY_TEXT_DATA": ["%d of %d", "%dh %dm", "%s done"], "UI_MANAGER_TEXT_DATA": ["", "%s earned"])",
        R"("TITLE_SCENE_TEXT_DATA": ["in %s", "on the map"], "SHARE_TEXT_DATA": ["look", "look", "look"])",
        R"("NOTIFICATION_REWARD_TEXT": "diamonds")"};
    return format("{%s}", joinTexts(tables, ","));
}

}  // namespace quorravel::SmallTables
