#include "engine/storage/SaveImage.h"

#include <sqlite3.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace quorravel::SaveImage {

namespace {

struct Close {
    void operator()(sqlite3* database) const { sqlite3_close(database); }
};
using Database = std::unique_ptr<sqlite3, Close>;

Database inMemory() {
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    return Database(database);
}

class Statement {
public:
    Statement(sqlite3* database, const char* sql) { sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr); }
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    int step() { return statement_ ? sqlite3_step(statement_) : SQLITE_ERROR; }

    std::string column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return text ? std::string(text, sqlite3_column_bytes(statement_, index)) : "";
    }
    /// The column's number, when it holds one.
    std::optional<std::int64_t> number(int index) const {
        if (sqlite3_column_type(statement_, index) != SQLITE_INTEGER) return std::nullopt;
        return sqlite3_column_int64(statement_, index);
    }

    void bind(int index, std::string_view text) {
        sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    /// Runs the statement once with what is bound, to be run again.
    bool run() {
        const bool done = step() == SQLITE_DONE;
        sqlite3_reset(statement_);
        return done;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
};

bool execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

using Entry = std::pair<const std::string, std::string>;

std::vector<const Entry*> sortedByKey(const std::unordered_map<std::string, std::string>& values) {
    std::vector<const Entry*> sorted;
    sorted.reserve(values.size());
    for (const auto& entry : values) sorted.push_back(&entry);
    std::ranges::sort(sorted, {}, [](const Entry* entry) -> const std::string& { return entry->first; });
    return sorted;
}

/// Sums up how many keys there are, then every key and value in the order of the keys, each preceded by its length,
/// eight bytes at a time. Each word is mixed in by steps that can be undone, so that a change of any one word always
/// changes the sum; for a change of several to leave it as it was, one word would have to cancel, to the bit, the
/// difference that the others made.
class Checksum {
public:
    explicit Checksum(std::size_t count) { mix(count); }

    void add(std::string_view text) {
        mix(text.size());
        std::size_t at = 0;
        for (; at + 8 <= text.size(); at += 8) mix(word(text.data() + at, 8));
        if (at < text.size()) mix(word(text.data() + at, text.size() - at));
    }
    std::int64_t value() const { return static_cast<std::int64_t>(sum_); }

private:
    /// Read the same way on every machine, so that a save moved to another keeps its checksum.
    static std::uint64_t word(const char* bytes, std::size_t count) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes, count);
        if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
        return word;
    }
    void mix(std::uint64_t word) {
        sum_ = (sum_ ^ word) * 0x9e3779b97f4a7c15;
        sum_ ^= sum_ >> 29;
    }

    std::uint64_t sum_ = 0;
};

std::int64_t checksumOf(const std::vector<const Entry*>& sorted) {
    Checksum checksum(sorted.size());
    for (const Entry* entry : sorted) {
        checksum.add(entry->first);
        checksum.add(entry->second);
    }
    return checksum.value();
}

/// The checksum, as a view that reads as a table of one row. It lives in the schema, on the first page, which every
/// save writes anyway: it costs no page of its own. In hexadecimal, SQLite reads every checksum back as the 64-bit
/// number that it was, where the lowest, in decimal, would read as a real.
std::string sealOf(const std::vector<const Entry*>& sorted) {
    const auto checksum = static_cast<std::uint64_t>(checksumOf(sorted));
    std::string hex = "0x";
    for (int shift = 60; shift >= 0; shift -= 4) hex += "0123456789abcdef"[checksum >> shift & 15];
    return "CREATE VIEW seal(checksum) AS SELECT " + hex;
}

/// The header's two bytes that say how the database is written: 1 with a journal beside it, 2 in WAL mode.
constexpr std::size_t WRITE_VERSION = 18, READ_VERSION = 19;
constexpr char WAL = 2, JOURNALLED = 1;

}  // namespace

std::string write(const std::unordered_map<std::string, std::string>& values) {
    // In the order of the keys, the table's pages come out full.
    const std::vector<const Entry*> sorted = sortedByKey(values);
    const Database database = inMemory();
    if (!database || !execute(database.get(), "BEGIN") ||
        !execute(database.get(), ("CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT); " + sealOf(sorted)).c_str())) {
        return {};
    }
    {
        Statement put(database.get(), "INSERT INTO store(key, value) VALUES(?1, ?2)");
        for (const Entry* entry : sorted) {
            put.bind(1, entry->first);
            put.bind(2, entry->second);
            if (!put.run()) return {};
        }
    }
    if (!execute(database.get(), "COMMIT")) return {};

    sqlite3_int64 size = 0;
    unsigned char* bytes = sqlite3_serialize(database.get(), "main", &size, 0);
    if (!bytes) return {};
    std::string image(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    sqlite3_free(bytes);
    return image;
}

Reading read(const std::string& bytes, std::unordered_map<std::string, std::string>& values, bool* sealed) {
    values.clear();
    if (sealed) *sealed = false;
    if (bytes.empty()) return Reading::Sound;
    // A database that another tool turned to WAL mode cannot be read from memory. Closed, it holds everything in the
    // file itself, and read as one written with a journal it is the same.
    std::string journalled;
    const bool wal = bytes.size() > READ_VERSION && (bytes[WRITE_VERSION] == WAL || bytes[READ_VERSION] == WAL);
    if (wal) {
        journalled = bytes;
        for (const std::size_t at : {WRITE_VERSION, READ_VERSION}) {
            if (journalled[at] == WAL) journalled[at] = JOURNALLED;
        }
    }
    const std::string& image = wal ? journalled : bytes;

    const Database database = inMemory();
    // Read only, SQLite leaves the bytes as they are.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(image.data()));
    const auto size = static_cast<sqlite3_int64>(image.size());
    if (!database || sqlite3_deserialize(database.get(), "main", data, size, size, SQLITE_DESERIALIZE_READONLY)) {
        return Reading::Damaged;
    }
    {
        Statement check(database.get(), "PRAGMA quick_check");
        if (check.step() != SQLITE_ROW || check.column(0) != "ok") return Reading::Damaged;
    }
    const auto exists = [&](const char* sql) { return Statement(database.get(), sql).step() == SQLITE_ROW; };
    if (!exists("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'store'")) return Reading::Foreign;
    // A table that lacks its key could not be saved in.
    {
        Statement columns(database.get(), "SELECT name, type, pk FROM pragma_table_info('store')");
        std::vector<std::string> found;
        while (columns.step() == SQLITE_ROW)
            found.push_back(columns.column(0) + ' ' + columns.column(1) + ' ' + columns.column(2));
        if (found != std::vector<std::string>{"key TEXT 1", "value TEXT 0"}) return Reading::Damaged;
    }
    const auto damaged = [&] {
        values.clear();
        return Reading::Damaged;
    };
    {
        Statement rows(database.get(), "SELECT key, value FROM store");
        int status = rows.step();
        for (; status == SQLITE_ROW; status = rows.step()) values[rows.column(0)] = rows.column(1);
        if (status != SQLITE_DONE) return damaged();
    }
    // Saves of older versions carry no checksum, nor does one whose player deleted it to keep a change made by hand.
    if (!exists("SELECT 1 FROM sqlite_master WHERE name = 'seal'")) return Reading::Sound;
    Statement seal(database.get(), "SELECT checksum FROM seal");
    if (seal.step() != SQLITE_ROW || seal.number(0) != checksumOf(sortedByKey(values)) || seal.step() != SQLITE_DONE) {
        return damaged();
    }
    if (sealed) *sealed = true;
    return Reading::Sound;
}

}  // namespace quorravel::SaveImage
