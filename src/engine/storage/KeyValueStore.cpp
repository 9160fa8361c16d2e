#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/base/Log.h"

namespace quorravel {

namespace {

namespace fs = std::filesystem;

constexpr const char* CREATE_TABLE = "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value TEXT)";

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : status_(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)) {}
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    int step() { return status_ == SQLITE_OK ? sqlite3_step(statement_) : status_; }

    std::string column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return text ? std::string(text, sqlite3_column_bytes(statement_, index)) : "";
    }

    /// Runs the statement once with these texts for its parameters.
    bool run(std::initializer_list<std::string_view> texts) {
        int index = 0;
        for (const std::string_view text : texts) {
            sqlite3_bind_text(statement_, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
        const bool done = step() == SQLITE_DONE;
        sqlite3_reset(statement_);
        return done;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int status_;
};

bool execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

/// Checks the whole file and reads its values. Returns SQLite's result code.
int readAll(sqlite3* database, std::unordered_map<std::string, std::string>& values) {
    Statement check(database, "PRAGMA quick_check");
    if (const int status = check.step(); status != SQLITE_ROW) return status;
    if (check.column(0) != "ok") return SQLITE_CORRUPT;
    // The table is made by the first save, which may never have finished.
    if (Statement(database, "SELECT 1 FROM sqlite_master WHERE name = 'store'").step() == SQLITE_DONE) return SQLITE_OK;

    Statement rows(database, "SELECT key, value FROM store");
    int status = rows.step();
    for (; status == SQLITE_ROW; status = rows.step()) values[rows.column(0)] = rows.column(1);
    return status == SQLITE_DONE ? SQLITE_OK : status;
}

/// Makes the folder if need be and locks it, so that no other copy of the game uses it meanwhile. Returns the lock.
int lockFolder(const std::string& directory) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    const int lock = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0) throw StoreError("The save folder " + directory + " cannot be made or opened.");
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw StoreError("Another copy of the game is already using the save folder " + directory + ".");
    }
    return lock;
}

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

template <class Number>
Number parseOr(const std::string& text, Number fallback) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& directory)
    : directory_(directory), path_(directory + "/save.db"), folderLock_(lockFolder(directory)) {
    std::error_code ignored;
    if (fs::symlink_status(path_, ignored).type() == fs::file_type::not_found) return;

    // Only a file, or a link to one, holds a save. A link to nothing or to a device would start a new game over it.
    int status = fs::is_regular_file(path_, ignored) ? open() : SQLITE_CANTOPEN;
    if (status == SQLITE_OK) status = readAll(database_, values_);
    if (status == SQLITE_OK) {
        rememberFile();
        return;
    }

    sqlite3_close(std::exchange(database_, nullptr));
    values_.clear();
    // Playing on without a save that may be sound would end in writing over it.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    if (!damaged || !setDamagedSaveAside()) {
        close(folderLock_);
        throw StoreError("The save " + path_ + " cannot be read (" + sqlite3_errstr(status) + ").");
    }
}

KeyValueStore::~KeyValueStore() {
    sqlite3_close(database_);
    close(folderLock_);
}

int KeyValueStore::open() {
    const int status = sqlite3_open(path_.c_str(), &database_);
    // Keeping the journal file between saves spares each of them a sync of the folder.
    if (status == SQLITE_OK) execute(database_, "PRAGMA synchronous = FULL; PRAGMA journal_mode = PERSIST");
    return status;
}

bool KeyValueStore::setDamagedSaveAside() {
    std::error_code error;
    std::string aside;
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number)
        aside = path_ + ".damaged-" + std::to_string(number);
    fs::rename(path_, aside, error);
    if (error) return false;
    fs::rename(path_ + "-journal", aside + "-journal", error);
    damagedSavePath_ = aside;
    logWarning("store", "The save was damaged. It is kept as " + aside + ", and a new game begins.");
    return true;
}

std::string KeyValueStore::getString(const std::string& key, const std::string& fallback) const {
    const auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

int KeyValueStore::getInt(const std::string& key, int fallback) const {
    return parseOr(getString(key), fallback);
}

double KeyValueStore::getDouble(const std::string& key, double fallback) const {
    return parseOr(getString(key), fallback);
}

float KeyValueStore::getFloat(const std::string& key, float fallback) const {
    return static_cast<float>(getDouble(key, fallback));
}

bool KeyValueStore::getBool(const std::string& key, bool fallback) const {
    const std::string text = getString(key);
    return text == "true" || (text != "false" && fallback);
}

void KeyValueStore::setString(const std::string& key, const std::string& value) {
    const auto [entry, isNew] = values_.try_emplace(key);
    if (!isNew && entry->second == value) return;
    unwritten_[key] = entry->second = value;
}

void KeyValueStore::setDouble(const std::string& key, double value) {
    char text[32];
    setString(key, {text, std::to_chars(text, text + sizeof text, value).ptr});
}

void KeyValueStore::erase(const std::string& key) {
    if (values_.erase(key) > 0) unwritten_[key] = std::nullopt;
}

void KeyValueStore::commit() {
    if (!std::exchange(flushRequested_, false) || unwritten_.empty()) return;
    const std::optional<std::string> failure = write();
    if (!failure) {
        unwritten_.clear();
        failing_ = false;
        return;
    }

    logError("store", "Could not write " + path_ + ": " + *failure);
    // Closing rolls back, and lets the next try notice that the folder has become writable.
    sqlite3_close(std::exchange(database_, nullptr));
    if (!std::exchange(failing_, true) && tellOfFailure_) {
        tellOfFailure_("The game could not be saved in\n" + directory_ + "\n(" + *failure +
                       ").\n\nYou can play on, and the game tries again at each save.\nUntil one succeeds, what you "
                       "play is not kept.");
    }
}

std::optional<std::string> KeyValueStore::write() {
    if (const std::optional<std::string> taken = holdFolder()) return taken;
    // A save that was deleted, replaced or emptied under the game would otherwise get the last few changes alone.
    const bool whole = hasLostFile();
    if (whole) sqlite3_close(std::exchange(database_, nullptr));

    const auto failed = [this] { return std::optional<std::string>(sqlite3_errmsg(database_)); };
    if (!database_ && open() != SQLITE_OK) return failed();
    if (!execute(database_, "BEGIN IMMEDIATE") || !execute(database_, CREATE_TABLE)) return failed();
    Statement put(database_, "INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    if (whole) {
        if (!execute(database_, "DELETE FROM store")) return failed();
        for (const auto& [key, value] : values_) {
            if (!put.run({key, value})) return failed();
        }
    } else {
        Statement drop(database_, "DELETE FROM store WHERE key = ?1");
        for (const auto& [key, value] : unwritten_) {
            if (!(value ? put.run({key, *value}) : drop.run({key}))) return failed();
        }
    }
    if (!execute(database_, "COMMIT")) return failed();

    rememberFile();
    if (whole) logWarning("store", path_ + " was deleted, replaced or emptied while the game ran, and is whole again.");
    return std::nullopt;
}

std::optional<std::string> KeyValueStore::holdFolder() {
    struct stat locked {};
    const std::optional<struct stat> folder = statusOf(directory_);
    if (fstat(folderLock_, &locked) == 0 && folder && folder->st_dev == locked.st_dev &&
        folder->st_ino == locked.st_ino) {
        return std::nullopt;
    }
    try {
        close(std::exchange(folderLock_, lockFolder(directory_)));
        return std::nullopt;
    } catch (const StoreError& error) {
        return error.what();
    }
}

void KeyValueStore::rememberFile() {
    const std::optional<struct stat> file = statusOf(path_);
    // An empty file holds nothing to lose.
    written_.reset();
    if (file && file->st_size > 0) written_ = FileId{file->st_dev, file->st_ino};
}

bool KeyValueStore::hasLostFile() const {
    if (!written_) return false;
    const std::optional<struct stat> now = statusOf(path_);
    return !now || now->st_size == 0 || FileId{now->st_dev, now->st_ino} != *written_;
}

}  // namespace quorravel
