// One key after another of a late save, made in the middle of a battle, is spoiled in several ways; and the save's file
// is spoiled where SQLite's own check cannot see.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <regex>

#include "bot/Monkey.h"
#include "bot/MonkeySaves.h"
#include "core/SaveKeys.h"
#include "engine/base/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/SaveImage.h"
#include "host/headless/HeadlessGame.h"
#include "save/DataManager.h"
#include "support/Sandbox.h"
#include "ui/menus/notices/SaveNotice.h"
#include "ui/widgets/Pieces.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

/// For each of the two modes: enough that each ends in minutes on a machine that runs several builds at once.
constexpr int SHARDS = 12;
constexpr int MONKEY_STEPS = 500;

using Values = std::map<std::string, std::string>;

/// A key's text, whether it is kept under the cipher or, like the volumes, plain.
std::string textOf(const std::string& key) {
    const std::string deciphered = DataManager::getInstance().loadData(key, "");
    return deciphered.empty() ? store().getString(key) : deciphered;
}

void replaceNumbers(const std::string& key, const char* number) {
    const std::string text = textOf(key);
    const bool ciphered = text != store().getString(key);
    DataManager::getInstance().saveData(key, std::regex_replace(text, std::regex("-?[0-9]+"), number), ciphered);
}

const struct {
    const char* name;
    void (*apply)(const std::string& key);
} DAMAGES[] = {
    {"emptied", [](const std::string& key) { store().setString(key, ""); }},
    {"garbled on the disk", [](const std::string& key) { store().setString(key, "\xff?" + store().getString(key)); }},
    {"garbled under the cipher",
     [](const std::string& key) { DataManager::getInstance().saveData(key, "%s;|,x;7|;,"); }},
    {"negative", [](const std::string& key) { replaceNumbers(key, "-2147483648"); }},
    {"too large", [](const std::string& key) { replaceNumbers(key, "2147483647"); }},
    {"too long", [](const std::string& key) { replaceNumbers(key, "99999999999999999999999"); }},
};

/// What is worked out from a key, and so may change with it.
const struct {
    const char* damaged;
    const char* followers;
} DEPENDENCIES[] = {
    // Without its stage the battle is lost, and another begins.
    {"SAVE_STAGE", "BOARD_|MAP_|_STAGE_(COIN|WEAPON|PARTNER)|GAME_ROUND|MONSTER_KILL|SCORE|TIME"},
    {"GAME_ROUND", "BOARD_MONSTER"},
    {"PASSIVE_SKILL", "_MP_"},
    {"GAME_COIN", "ACHIEVEMENT"},
    // Without the day of the last visit a new day begins, with a bonus to collect.
    {"LOGIN_DAY", "DAILY_|LOGIN_COUNT|GAME_COIN|DIAMOND|TIME"},
    {"LOGIN_COUNT", "DAILY_BONUS"},
};

bool mayChange(const std::string& damaged, const std::string& key) {
    return key == damaged || std::ranges::any_of(DEPENDENCIES, [&](const auto& rule) {
               return damaged.find(rule.damaged) != damaged.npos && std::regex_search(key, std::regex(rule.followers));
           });
}

class DamagedSave : public testing::TestWithParam<int> {
protected:
    /// Spoils the save, goes into its battle and saves. Returns what that save holds, having played on a little.
    Values play(const std::function<void()>& spoil) {
        std::filesystem::remove_all(sandbox.path("save"));
        sandbox.write("save/save.db", start);
        HeadlessGame game(sandbox.options());
        spoil();
        game.launch();
        if (mode == CurrentGameMode::Endless) {
            EXPECT_TRUE(game.tapButton("UI/btn_endless_off.png"));
        }
        MonkeyKeeper keeper(game);
        EXPECT_TRUE(keeper.reachBattle());
        game.background();
        Values values;
        for (const auto& [key, stored] : store().all()) values[key] = textOf(key);
        game.foreground();
        Monkey monkey(game, ++plays);
        for (int step = 0; step < MONKEY_STEPS; ++step) monkey.step();
        monkey.leave();
        EXPECT_EQ(keeper.findFault(), std::nullopt);
        EXPECT_EQ(files().missing(), std::set<std::string>{});
        return values;
    }

    const CurrentGameMode mode = GetParam() < SHARDS ? CurrentGameMode::Normal : CurrentGameMode::Endless;
    Sandbox sandbox;
    std::string start;
    int plays = 1000 * GetParam();
};

TEST_P(DamagedSave, StartsPlaysAndKeepsTheRest) {
    writeLateSave(sandbox.options(), {.mode = mode, .strong = false});
    start = readFile(sandbox.path("save/save.db")).value();
    const Values sound = play([] {});
    ASSERT_GT(sound.size(), 60u);

    int index = 0;
    for (const auto& [damaged, original] : sound) {
        if (index++ % SHARDS != GetParam() % SHARDS) continue;
        for (const auto& damage : DAMAGES) {
            SCOPED_TRACE(damaged + " " + damage.name);
            Values after = play([&] { damage.apply(damaged); });
            for (const auto& [key, value] : sound) {
                EXPECT_TRUE(after[key] == value || mayChange(damaged, key))
                    << key << ": " << value << " became " << after[key];
            }
        }
    }
    EXPECT_EQ(sandbox.errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Shard, DamagedSave, testing::Range(0, 2 * SHARDS));

TEST(DamagedSaveFile, DamageFoundAtTheStartIsKeptAndThePlayGoesOnFromTheSaveBefore) {
    // With the game closed, the file is spoiled: either in a way that SQLite's own check sees, or where every page
    // still holds together, four bytes of the coins' text under the cipher turned to zeros.
    const struct {
        const char* name;
        void (*spoil)(std::string& bytes, const std::unordered_map<std::string, std::string>& values);
    } damages[] = {
        {"the last page zeroed",
         [](std::string& bytes, const auto&) { bytes.replace(bytes.size() - 4096, 4096, 4096, '\0'); }},
        {"four bytes of the coins zeroed",
         [](std::string& bytes, const auto& values) {
             const std::string& coins = values.at(SaveKey::RUN.coins);
             const std::size_t at = bytes.find(coins);
             ASSERT_NE(at, std::string::npos);
             ASSERT_EQ(bytes.find(coins, at + 1), std::string::npos);
             bytes.replace(at + coins.size() / 2, 4, 4, '\0');
         }},
    };
    for (const auto& [name, spoil] : damages) {
        SCOPED_TRACE(name);
        const Sandbox sandbox;
        writeLateSave(sandbox.options(), {});
        const std::string file = sandbox.path("save/save.db");
        std::string bytes = readFile(file).value();
        std::unordered_map<std::string, std::string> values, before;
        ASSERT_EQ(SaveImage::read(bytes, values), SaveImage::Reading::Sound);
        ASSERT_EQ(SaveImage::read(readFile(file + ".writing").value(), before), SaveImage::Reading::Sound);
        ASSERT_GT(before.size(), 100u);
        spoil(bytes, values);
        sandbox.write("save/save.db", bytes);

        HeadlessGame game(sandbox.options());
        game.launch();
        EXPECT_EQ(store().damagedSavePath(), file + ".damaged-1");
        EXPECT_TRUE(readFile(file + ".damaged-1") == bytes);
        // The player loses the last save at most: the game holds the one before, coins and all.
        EXPECT_EQ(store().getString(SaveKey::RUN.coins), before.at(SaveKey::RUN.coins));
        EXPECT_EQ(store().all().size(), before.size());
        // And is told so in the notice's own words.
        game.seconds(1);
        const SaveNotice* notice = game.find<SaveNotice>();
        ASSERT_NE(notice, nullptr);
        EXPECT_EQ(notice->path()->getString(), file + ".damaged-1");
        // The fourth of the save's notices: the game goes on from the save before.
        EXPECT_EQ(notice->message()->getString(), gameText("SAVE_NOTICE_TEXT", 3));
    }
}

}  // namespace
}  // namespace quorravel
