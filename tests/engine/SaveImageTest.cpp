#include "engine/storage/SaveImage.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>

#include "engine/base/Cipher.h"
#include "engine/base/Files.h"
#include "engine/base/Format.h"
#include "support/Sandbox.h"

namespace quorravel {
namespace {

using Values = std::unordered_map<std::string, std::string>;
using SaveImage::Reading;

/// Values of the shapes that the game saves: texts under the cipher, plain numbers, a list of swords long enough to
/// spill out of its page, an empty text, and a key that SQL would trip over.
Values gameLikeValues() {
    Values values;
    for (int key = 0; key < 150; ++key) {
        values[format("SAVE_GAME_%d_KEY", key)] = base64Encode(xxteaEncrypt(std::to_string(key * 7919), "key"));
    }
    values["SVAE_GAME_COIN_KEY"] = base64Encode(xxteaEncrypt("80614445201286", "key"));
    std::string swords;
    for (int sword = 0; sword < 700; ++sword) swords += format("%d|%d,", sword, sword % 7);
    values["SAVE_GAME_WEAPON_LIST_KEY"] = swords;
    values["MUSIC_VOLUME"] = "0.5";
    values["SAVE_GAME_EMPTY_KEY"] = "";
    values[std::string("'); DROP TABLE store;\0剣", 25)] = "1";
    return values;
}

struct Read {
    Reading reading;
    Values values;
    bool sealed;
};

Read readOf(const std::string& bytes) {
    Read read{Reading::Damaged, {{"left over", "from before"}}, true};
    read.reading = SaveImage::read(bytes, read.values, &read.sealed);
    return read;
}

/// The bytes that SQLite leaves after running these statements on the save, as another tool or a player would.
std::string changedBySqlite(const Sandbox& sandbox, const std::string& bytes, const std::string& statements) {
    const std::string path = sandbox.path("changed.db");
    std::filesystem::remove(path);
    sandbox.write("changed.db", bytes);
    sqlite3* database = nullptr;
    sqlite3_open(path.c_str(), &database);
    EXPECT_EQ(sqlite3_exec(database, statements.c_str(), nullptr, nullptr, nullptr), SQLITE_OK)
        << sqlite3_errmsg(database);
    sqlite3_close(database);
    EXPECT_FALSE(std::filesystem::exists(path + "-wal"));
    return readFile(path).value_or("");
}

/// A save as older versions of the game wrote it: the values alone, each written in place by SQLite.
std::string olderSave(const Sandbox& sandbox, const Values& values) {
    const auto literal = [](const std::string& text) {
        std::string hex;
        for (const unsigned char byte : text) hex += {"0123456789abcdef"[byte >> 4], "0123456789abcdef"[byte & 15]};
        return "CAST(X'" + hex + "' AS TEXT)";
    };
    std::string statements = "CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT);";
    for (const auto& [key, value] : values) {
        statements += "INSERT INTO store VALUES(" + literal(key) + ", " + literal(value) + ");";
    }
    return changedBySqlite(sandbox, "", statements);
}

TEST(SaveImage, DamageAnywhereInTheFileReadsAsDamagedOrAsExactlyWhatWasWritten) {
    const Values values = gameLikeValues();
    const std::string written = SaveImage::write(values);
    ASSERT_GT(written.size(), 5 * 4096u);
    ASSERT_TRUE(readOf(written).sealed);
    const struct {
        const char* name;
        std::size_t size, first;
        char fill;
    } damages[] = {
        // Four zero bytes inside a value's text are what SQLite's check of the pages passes most often.
        {"4 zero bytes", 4, 0, '\0'},
        {"16 zero bytes", 16, 0, '\0'},
        {"16 zero bytes, out of step with SQLite's fields", 16, 7, '\0'},
        {"16 bytes of ones", 16, 0, '\xff'},
    };
    for (const auto& [name, size, first, fill] : damages) {
        SCOPED_TRACE(name);
        std::vector<std::size_t> misread;
        for (std::size_t at = first; at + size <= written.size(); at += size) {
            std::string damaged = written;
            damaged.replace(at, size, size, fill);
            if (damaged == written) continue;
            const Read read = readOf(damaged);
            const bool sound = read.reading == Reading::Sound && read.values == values;
            if (!sound && !(read.reading == Reading::Damaged && read.values.empty())) misread.push_back(at);
        }
        EXPECT_EQ(misread, std::vector<std::size_t>{}) << "of " << written.size() << " bytes";
    }
}

TEST(SaveImage, SaveChangedByHandIsDamagedUntilItsChecksumIsDeleted) {
    const Sandbox sandbox;
    const Values values = gameLikeValues();
    const std::string written = SaveImage::write(values);
    const auto byHand = [&](const std::string& statements) { return changedBySqlite(sandbox, written, statements); };
    // A checksum of the player's own, made from the game's.
    const auto checksum = [&](const std::string& select) {
        return byHand("CREATE TABLE kept AS SELECT checksum FROM seal; DROP VIEW seal; CREATE VIEW seal(checksum) AS " +
                      select);
    };
    const std::string edit = "UPDATE store SET value = '1' WHERE key = 'MUSIC_VOLUME';";
    Values edited = values;
    edited["MUSIC_VOLUME"] = "1";
    const struct {
        const char* name;
        std::string bytes;
        Reading reading;
        Values values;
        bool sealed;
    } saves[] = {
        {"as the game wrote it", written, Reading::Sound, values, true},
        {"nothing", "", Reading::Sound, {}, false},
        {"of an older version", olderSave(sandbox, values), Reading::Sound, values, false},
        {"a value changed", byHand(edit), Reading::Damaged, {}, false},
        {"a key added", byHand("INSERT INTO store VALUES('new', '')"), Reading::Damaged, {}, false},
        {"the checksum as it was", checksum("SELECT checksum FROM kept"), Reading::Sound, values, true},
        {"the checksum changed", checksum("SELECT checksum + 1 FROM kept"), Reading::Damaged, {}, false},
        {"the checksum as a text", checksum("SELECT checksum || '' FROM kept"), Reading::Damaged, {}, false},
        {"a second checksum", checksum("SELECT checksum FROM kept UNION ALL SELECT 1"), Reading::Damaged, {}, false},
        {"no checksum", checksum("SELECT 1 WHERE 0"), Reading::Damaged, {}, false},
        {"a value changed and the checksum deleted", byHand(edit + "DROP VIEW seal"), Reading::Sound, edited, false},
        {"the values' table dropped", byHand("DROP TABLE store"), Reading::Foreign, {}, false},
    };
    for (const auto& save : saves) {
        SCOPED_TRACE(save.name);
        const Read read = readOf(save.bytes);
        EXPECT_EQ(read.reading, save.reading);
        EXPECT_TRUE(read.values == save.values);
        EXPECT_EQ(read.sealed, save.sealed);
    }
}

TEST(SaveImage, SaveTurnedToWalModeByAnotherToolLoadsWhole) {
    const Sandbox sandbox;
    const Values values = gameLikeValues();
    const struct {
        const char* name;
        std::string bytes;
        bool sealed;
    } saves[] = {
        {"as the game wrote it", SaveImage::write(values), true},
        {"of an older version", olderSave(sandbox, values), false},
    };
    for (const auto& [name, bytes, sealed] : saves) {
        SCOPED_TRACE(name);
        const std::string wal = changedBySqlite(sandbox, bytes, "PRAGMA journal_mode = WAL");
        ASSERT_EQ(wal.substr(18, 2), "\2\2");
        const Read read = readOf(wal);
        EXPECT_EQ(read.reading, Reading::Sound);
        EXPECT_TRUE(read.values == values);
        EXPECT_EQ(read.sealed, sealed);
    }
}

}  // namespace
}  // namespace quorravel
