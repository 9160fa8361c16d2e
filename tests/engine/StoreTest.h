#pragma once

// What the tests of the store share: saves of many pages, and the files that SQLite itself leaves.

#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>

#include "engine/EngineTest.h"
#include "engine/storage/KeyValueStore.h"

namespace quorravel {

namespace fs = std::filesystem;

/// What SQLite leaves after these statements: the saves that the store itself would never write.
inline std::string sqliteFile(const std::string& path, const std::string& statements) {
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
    return readFile(path).value_or("");
}

/// The names in a folder.
inline std::set<std::string> filesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
    return names;
}

/// What `PRAGMA quick_check` says of a file.
inline std::string checkOf(const std::string& path) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READONLY, nullptr);
    std::string result;
    sqlite3_exec(
        database, "PRAGMA quick_check",
        [](void* text, int, char** values, char**) {
            *static_cast<std::string*>(text) += values[0] ? values[0] : "";
            return 0;
        },
        &result, nullptr);
    sqlite3_close(database);
    return result;
}

/// Leaves the database half way through changing every value, as a game of an older version killed in the middle of a
/// save left it: the changes are in the file, and what they replaced is in the journal beside it.
inline void leaveHalfWritten(const std::string& path) {
    const pid_t child = fork();
    if (child == 0) {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_exec(database,
                     "PRAGMA journal_mode = PERSIST; PRAGMA cache_size = 1; BEGIN; "
                     "UPDATE store SET value = 'half written'",
                     nullptr, nullptr, nullptr);
        _exit(0);
    }
    waitpid(child, nullptr, 0);
}

struct Store : testing::Test {
    static constexpr int KEYS = 130;
    static constexpr int OTHER_GENERATION = -1;

    static std::string valueOf(int generation) { return std::string(300, 'x') + std::to_string(generation); }

    /// A save of many pages, flushed value by value within one frame.
    static void save(HeadlessHost& host, int generation) {
        for (int key = 0; key < KEYS; ++key) {
            store().setString(std::to_string(key), valueOf(generation));
            store().flush();
        }
        host.frames();
    }

    /// The same, straight into a store of its own.
    static void save(KeyValueStore& game, int generation) {
        for (int key = 0; key < KEYS; ++key) game.setString(std::to_string(key), valueOf(generation));
        game.flush();
        game.commit();
    }

    /// The generation that every key on disk holds.
    int savedGeneration() const {
        const KeyValueStore saved(sandbox.path("save"));
        EXPECT_EQ(saved.damagedSavePath(), "");
        for (int key = 0; key < KEYS; ++key) EXPECT_EQ(saved.getString(std::to_string(key)), saved.getString("0"));
        return std::stoi(saved.getString("0").substr(300));
    }

    /// The same keys saved twice by a store of its own, as a game that saved twice with as long values leaves them:
    /// another player's save, of the same size, with the same counts in its header. SQLite could take its pages for
    /// those it has seen.
    std::string anotherSave() const {
        KeyValueStore other(sandbox.path("other"));
        for (const int generation : {OTHER_GENERATION - 1, OTHER_GENERATION}) {
            for (int key = 0; key < KEYS; ++key) other.setString(std::to_string(key), valueOf(generation));
            other.flush();
            other.commit();
        }
        return *readFile(sandbox.path("other/save.db"));
    }

    Sandbox sandbox;
};

}  // namespace quorravel
