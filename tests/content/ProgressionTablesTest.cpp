// What the rules take for granted about the progression tables, however their numbers are tuned.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/BuiltAssets.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "engine/base/Json.h"

namespace quorravel {
namespace {

Json load(const std::string& asset) {
    return Json::parse(readFile(built::path(asset)).value_or(""));
}

class ProgressionTables : public testing::Test {
protected:
    const Json data = load("data/gameData.json");
};

TEST_F(ProgressionTables, EveryRowIsWholeAndHasItsText) {
    // Each name is a stem for two tables: "ITEM" stands for ITEM_DATA in the game data and
    // ITEM_TEXT_DATA in the texts. Both must have the given number of rows, because a row and its
    // text are matched by position. Adding a row means changing the number here too.
    const struct {
        std::string table;
        int rows, columns;
    } shapes[] = {{"PLAYER_WEAPON", 15, 9}, {"PASSIVE_SKILL", 7, 8},
                  {"ACTIVE_SKILL", 4, 6},   {"ITEM", 40, 9},
                  {"DAILY_BONUS", 7, 6},    {"DAILY_MISSION", 11, 8},
                  {"ACHIEVEMENT", 53, 6},   {"ENDLESS_GAME_ACHIEVEMENT", 25, 6}};
    const Json texts = load("data/gameText_JP.json");
    for (const auto& [table, rows, columns] : shapes) {
        EXPECT_EQ(data[table + "_DATA"].size(), rows) << table;
        EXPECT_EQ(texts[table + "_TEXT_DATA"].size(), rows) << table;
        for (const Json& row : data[table + "_DATA"].elements()) EXPECT_EQ(row.size(), columns) << table;
    }
}

TEST_F(ProgressionTables, AchievementTagsAreUniqueAndThoseFoundByTagAreNotCountedTwice) {
    // Maps each tag to its row. Duplicates collapse into one entry and show up as a size mismatch.
    // With n distinct tags, a smallest of 0 and a largest of n - 1, the tags are exactly 0 to n -
    // 1, in whatever order.
    const auto positionsByTag = [&](const char* table) {
        std::map<int, int> positions;
        for (int i = 0; i < data[table].size(); ++i) positions[data[table][i][0].asInt(-1)] = i;
        EXPECT_EQ(std::ssize(positions), data[table].size()) << table;
        EXPECT_EQ(positions.begin()->first, 0) << table;
        EXPECT_EQ(positions.rbegin()->first, data[table].size() - 1) << table;
        return positions;
    };
    positionsByTag("ENDLESS_GAME_ACHIEVEMENT_DATA");
    for (const auto& [tag, position] : positionsByTag("ACHIEVEMENT_DATA")) {
        const bool foundByTag = tag <= 6 || (tag >= 29 && tag <= 37);
        const bool countedByPosition = (position >= 5 && position <= 26) || (position >= 34 && position <= 48);
        // Exactly one of the two must hold. Tag 3 in row 10 would be both and fail; tag 10 in row
        // 30 would be neither and fail as well.
        EXPECT_NE(foundByTag, countedByPosition) << tag;
        EXPECT_TRUE(tag != 19 || (position >= 19 && position <= 26)) << "tag 19 must count partners";
    }
}

TEST_F(ProgressionTables, NeitherGachaPoolCanRunDry) {
    for (const bool rare : {false, true}) {
        // For each value of the rare flag in column 8, at least one item must pass all the other
        // conditions together.
        EXPECT_TRUE(std::ranges::any_of(data["ITEM_DATA"].elements(), [&](const Json& item) {
            return item[8].asBool() == rare && item[4].asInt() <= 0 && !item[7].asBool() && item[0].asInt() != 39;
        }));
    }
}

TEST_F(ProgressionTables, TutorialsCoinsPayForItsTwoUpgrades) {
    const Json skills = data["PASSIVE_SKILL_DATA"];
    // Adds column 4 of the first two skills, so 100 and 200 would just pass.
    EXPECT_LE(skills[0][4].asInt() + skills[1][4].asInt(), 300);
}

TEST_F(ProgressionTables, DailyTextsNameTheRewardsThatArePaid) {
    const auto expectNamed = [](const Json& row, const std::string& text) {
        // Each row pays one kind of reward, and coins are spelled in ten thousands.
        const int amount = row[2].asInt() + row[3].asInt() + row[4].asInt() + row[5].asInt();
        // Keeps only the ASCII digits; the bytes of other characters lie outside that range and go
        // too. A reward of 30000 coins needs the text to leave "3". The text may hold no other
        // number, since "7" and "3" would join into "73".
        std::string digits = text;
        std::erase_if(digits, [](char c) { return c < '0' || c > '9'; });
        EXPECT_EQ(digits, format("%d", amount >= 10000 ? amount / 10000 : amount)) << text;
    };
    for (const char* language : built::languageCodes) {
        const Json texts = load(format("data/gameText_%s.json", language));
        for (int day = 0; day < 7; ++day) {
            expectNamed(data["DAILY_BONUS_DATA"][day], texts["DAILY_BONUS_TEXT_DATA"][day].asString());
        }
        // A mission's text is the second entry of its row, whereas a daily bonus has a plain
        // string.
        for (int id = 0; id < 11; ++id) {
            expectNamed(data["DAILY_MISSION_DATA"][id], texts["DAILY_MISSION_TEXT_DATA"][id][1].asString());
        }
    }
}

}  // namespace
}  // namespace quorravel
