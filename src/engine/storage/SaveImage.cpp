#include "engine/storage/SaveImage.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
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

    /// Runs the statement once with these texts for its parameters.
    bool run(std::string_view first, std::string_view second) {
        sqlite3_bind_text(statement_, 1, first.data(), static_cast<int>(first.size()), SQLITE_STATIC);
        sqlite3_bind_text(statement_, 2, second.data(), static_cast<int>(second.size()), SQLITE_STATIC);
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

}  // namespace

std::string write(const std::unordered_map<std::string, std::string>& values) {
    const Database database = inMemory();
    if (!database || !execute(database.get(), "BEGIN") ||
        !execute(database.get(), "CREATE TABLE store(key TEXT PRIMARY KEY, value TEXT)")) {
        return {};
    }
    // In the order of the keys, the table's pages come out full.
    std::vector<const std::pair<const std::string, std::string>*> sorted;
    sorted.reserve(values.size());
    for (const auto& entry : values) sorted.push_back(&entry);
    std::ranges::sort(sorted, {}, [](const auto* entry) -> const std::string& { return entry->first; });
    {
        Statement put(database.get(), "INSERT INTO store(key, value) VALUES(?1, ?2)");
        for (const auto* entry : sorted) {
            if (!put.run(entry->first, entry->second)) return {};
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
    if (sealed) *sealed = true;
    if (bytes.empty()) return Reading::Sound;
    const Database database = inMemory();
    // Read only, SQLite leaves the bytes as they are.
    auto* data = reinterpret_cast<unsigned char*>(const_cast<char*>(bytes.data()));
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    if (!database || sqlite3_deserialize(database.get(), "main", data, size, size, SQLITE_DESERIALIZE_READONLY)) {
        return Reading::Damaged;
    }
    {
        Statement check(database.get(), "PRAGMA quick_check");
        if (check.step() != SQLITE_ROW || check.column(0) != "ok") return Reading::Damaged;
    }
    if (Statement(database.get(), "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'store'").step() !=
        SQLITE_ROW) {
        return Reading::Foreign;
    }
    // A table that lacks its key could not be saved in.
    {
        Statement columns(database.get(), "SELECT name, type, pk FROM pragma_table_info('store')");
        std::vector<std::string> found;
        while (columns.step() == SQLITE_ROW)
            found.push_back(columns.column(0) + ' ' + columns.column(1) + ' ' + columns.column(2));
        if (found != std::vector<std::string>{"key TEXT 1", "value TEXT 0"}) return Reading::Damaged;
    }
    Statement rows(database.get(), "SELECT key, value FROM store");
    int status = rows.step();
    for (; status == SQLITE_ROW; status = rows.step()) values[rows.column(0)] = rows.column(1);
    if (status == SQLITE_DONE) return Reading::Sound;
    values.clear();
    return Reading::Damaged;
}

}  // namespace quorravel::SaveImage
