#include "engine/storage/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace quorravel {

namespace {

namespace fs = std::filesystem;

constexpr const char* CREATE_TABLE = "CREATE TABLE IF NOT EXISTS store(key TEXT PRIMARY KEY, value TEXT)";
/// A whole save is written under this name and then put in the save's place, so that a save is there at every moment.
constexpr const char* WRITING = ".writing";

class Statement {
public:
    Statement(sqlite3* database, const char* sql)
        : status_(sqlite3_prepare_v2(database, sql, -1, &statement_, nullptr)) {}
    Statement(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(statement_); }

    int step() { return status_ == SQLITE_OK ? sqlite3_step(statement_) : status_; }

    std::int64_t number(int index) const { return sqlite3_column_int64(statement_, index); }

    std::string column(int index) const {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
        return text ? std::string(text, sqlite3_column_bytes(statement_, index)) : "";
    }

    void bind(std::initializer_list<std::string_view> texts) {
        int index = 0;
        for (const std::string_view text : texts) {
            sqlite3_bind_text(statement_, ++index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        }
    }

    /// Runs the statement once with these texts for its parameters. Returns SQLite's result code.
    int run(std::initializer_list<std::string_view> texts) {
        bind(texts);
        const int status = step();
        sqlite3_reset(statement_);
        return status == SQLITE_DONE ? SQLITE_OK : status;
    }

private:
    sqlite3_stmt* statement_ = nullptr;
    int status_;
};

int execute(sqlite3* database, const char* sql) {
    return sqlite3_exec(database, sql, nullptr, nullptr, nullptr);
}

/// Whether the table of values is the one that the store makes: a file whose table lacks its key cannot be saved in.
bool hasStoreShape(sqlite3* database) {
    Statement columns(database, "SELECT name, type, pk FROM pragma_table_info('store')");
    std::vector<std::string> found;
    while (columns.step() == SQLITE_ROW)
        found.push_back(columns.column(0) + ' ' + columns.column(1) + ' ' + columns.column(2));
    return found == std::vector<std::string>{"key TEXT 1", "value TEXT 0"};
}

/// The mark of the store that wrote the file last, a new one with each save, so that a file put in place of the save,
/// even an older copy of it, is told apart from the store's own. It is the header's user version: the header is on the
/// first page, which every transaction writes anyway, and readers of the values never see it. 0 is no mark, as in a
/// save written before there were marks.
int readMark(sqlite3* database, std::uint32_t& mark) {
    Statement version(database, "PRAGMA user_version");
    const int status = version.step();
    if (status == SQLITE_ROW) mark = static_cast<std::uint32_t>(version.number(0));
    return status == SQLITE_ROW ? SQLITE_OK : status;
}

int writeMark(sqlite3* database, std::uint32_t mark) {
    const std::string sql = "PRAGMA user_version = " + std::to_string(static_cast<std::int32_t>(mark));
    return execute(database, sql.c_str());
}

/// Checks the whole file and reads its values and its mark. Returns SQLite's result code.
int readAll(sqlite3* database, std::unordered_map<std::string, std::string>& values,
            std::optional<std::uint32_t>& mark) {
    Statement check(database, "PRAGMA quick_check");
    if (const int status = check.step(); status != SQLITE_ROW) return status;
    if (check.column(0) != "ok") return SQLITE_CORRUPT;
    // The table is made by the first save, which may never have finished.
    if (Statement(database, "SELECT 1 FROM sqlite_master WHERE name = 'store'").step() == SQLITE_DONE) return SQLITE_OK;
    if (!hasStoreShape(database)) return SQLITE_CORRUPT;

    Statement rows(database, "SELECT key, value FROM store");
    int status = rows.step();
    for (; status == SQLITE_ROW; status = rows.step()) values[rows.column(0)] = rows.column(1);
    if (status != SQLITE_DONE) return status;
    std::uint32_t found = 0;
    status = readMark(database, found);
    if (status == SQLITE_OK && found != 0) mark = found;
    return status;
}

/// Makes the folder if need be and locks it, so that no other copy of the game uses it meanwhile. Returns the lock.
int lockFolder(const std::string& directory) {
    std::error_code ignored;
    fs::create_directories(directory, ignored);
    const int lock = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock < 0)
        throw StoreError(Refusal::Kind::UnusableSaveFolder, directory,
                         "The save folder " + directory + " cannot be made or opened.");
    if (flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(lock);
        throw StoreError(Refusal::Kind::BusySaveFolder, directory,
                         "Another copy of the game is already using the save folder " + directory + ".");
    }
    return lock;
}

void unlock(int& lock) {
    if (lock >= 0) close(std::exchange(lock, -1));
}

std::optional<struct stat> statusOf(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 ? std::optional(status) : std::nullopt;
}

/// A name beside the save that nothing has yet, such as "save.db.damaged-1".
std::string freeName(const std::string& path, const std::string& kind) {
    std::error_code ignored;
    std::string name;
    for (int number = 1; name.empty() || fs::exists(fs::symlink_status(name, ignored)); ++number) {
        name = path + "." + kind + "-" + std::to_string(number);
    }
    return name;
}

/// Writes the values and the mark into a new file, in one transaction. Returns SQLite's result code.
int writeNewFile(sqlite3* database, const std::unordered_map<std::string, std::string>& values, std::uint32_t mark) {
    // The new file is of no use until it is whole and in place, so it needs no journal.
    int status = execute(database, "PRAGMA synchronous = FULL; PRAGMA journal_mode = OFF");
    if (status == SQLITE_OK) status = execute(database, "BEGIN");
    if (status == SQLITE_OK) status = execute(database, CREATE_TABLE);
    if (status == SQLITE_OK) status = writeMark(database, mark);
    Statement put(database, "INSERT INTO store(key, value) VALUES(?1, ?2)");
    for (auto value = values.begin(); status == SQLITE_OK && value != values.end(); ++value) {
        status = put.run({value->first, value->second});
    }
    return status == SQLITE_OK ? execute(database, "COMMIT") : status;
}

/// Where the marks of this run begin, so that two runs never write the same.
std::uint32_t firstMark() {
    return std::random_device()();
}

/// Gives the file a second name, or where that cannot be, a copy of its own.
std::error_code keep(const std::string& path, const std::string& name) {
    std::error_code error;
    if (link(path.c_str(), name.c_str()) != 0) fs::copy_file(path, name, error);
    return error;
}

/// Makes a rename in this folder last.
void syncFolder(const std::string& path) {
    const int folder = ::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return;
    fsync(folder);
    close(folder);
}

template <class Number>
Number parseOr(const std::string& text, Number fallback) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : fallback;
}

}  // namespace

KeyValueStore::KeyValueStore(const std::string& directory)
    : directory_(directory), path_(directory + "/save.db"), folderLock_(lockFolder(directory)), marks_(firstMark()) {
    try {
        load();
    } catch (...) {
        sqlite3_close(database_);
        unlock(fileFolderLock_);
        unlock(folderLock_);
        throw;
    }
}

void KeyValueStore::load() {
    std::error_code ignored;
    const fs::file_type type = fs::symlink_status(path_, ignored).type();
    if (type == fs::file_type::not_found) return;
    // Only a file, or a link to one, holds a save. A link to nothing or to a device would start a new game over it.
    const bool file = fs::is_regular_file(path_, ignored);
    if (file && type == fs::file_type::symlink) {
        // Another copy of the game may have the file itself from its own save folder.
        path_ = fs::canonical(path_, ignored).string();
        const std::string folder = fs::path(path_).parent_path().string();
        if (!fs::equivalent(folder, directory_, ignored)) fileFolderLock_ = lockFolder(folder);
    }
    // What a whole save left when the game was stopped in the middle of it.
    fs::remove(path_ + WRITING, ignored);

    int status = file ? open() : SQLITE_CANTOPEN;
    if (status == SQLITE_OK) status = readAll(database_, values_, mark_);
    if (status == SQLITE_OK) {
        rememberFile();
        return;
    }

    sqlite3_close(std::exchange(database_, nullptr));
    values_.clear();
    mark_.reset();
    // Playing on without a save that may be sound would end in writing over it.
    const bool damaged = status == SQLITE_CORRUPT || status == SQLITE_NOTADB || status == SQLITE_ERROR;
    if (!damaged || !setDamagedSaveAside()) {
        throw StoreError(Refusal::Kind::UnreadableSave, path_,
                         "The save " + path_ + " cannot be read (" + sqlite3_errstr(status) + ").");
    }
}

KeyValueStore::~KeyValueStore() {
    sqlite3_close(database_);
    unlock(fileFolderLock_);
    unlock(folderLock_);
}

int KeyValueStore::open() {
    const int status = sqlite3_open(path_.c_str(), &database_);
    // Keeping the journal file between saves spares each of them a sync of the folder.
    if (status == SQLITE_OK) execute(database_, "PRAGMA synchronous = FULL; PRAGMA journal_mode = PERSIST");
    return status;
}

bool KeyValueStore::setDamagedSaveAside() {
    std::error_code error;
    const std::string aside = freeName(path_, "damaged");
    fs::rename(path_, aside, error);
    if (error) return false;
    fs::rename(path_ + "-journal", aside + "-journal", error);
    damagedSavePath_ = aside;
    logWarning("store", "The save was damaged. It is kept as " + aside + ", and a new game begins.");
    tell({StoreNotice::Kind::DamagedSaveSetAside, aside});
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
    if (!std::exchange(flushRequested_, false)) return;
    const std::optional<std::string> failure = write();
    if (!failure) {
        unwritten_.clear();
        failing_ = false;
        return;
    }

    logError("store", "Could not write " + path_ + ": " + *failure);
    // Closing rolls back, and lets the next try notice that the folder has become writable.
    sqlite3_close(std::exchange(database_, nullptr));
    if (!std::exchange(failing_, true)) tell({StoreNotice::Kind::SaveFailing, directory_});
}

void KeyValueStore::onNotice(std::function<void(const StoreNotice&)> tell) {
    tell_ = std::move(tell);
    if (!tell_) return;
    for (const StoreNotice& notice : std::exchange(untold_, {})) tell_(notice);
}

void KeyValueStore::tell(StoreNotice notice) {
    if (tell_) {
        tell_(notice);
    } else {
        untold_.push_back(std::move(notice));
    }
}

std::optional<std::string> KeyValueStore::write() {
    if (const std::optional<std::string> taken = holdFolder()) return taken;
    const auto [found, failure] = writeChanges();
    if (failure) return failure;
    // A file of before the marks is marked by its first change; with none, there is nothing to write.
    if (found == Found::Own || ((found == Found::Nothing || found == Found::Unmarked) && unwritten_.empty())) {
        return std::nullopt;
    }
    return writeWhole(found);
}

KeyValueStore::Outcome KeyValueStore::writeChanges() {
    const std::optional<struct stat> file = statusOf(path_);
    const bool empty = !file || file->st_size == 0;
    if (!written_) return {empty ? Found::Nothing : Found::Replaced};
    if (empty) return {Found::Lost};
    if (FileId{file->st_dev, file->st_ino} != *written_) return {Found::Replaced};
    if (!mark_) return {Found::Unmarked};

    if (!database_ && open() != SQLITE_OK) return {Found::Own, sqlite3_errmsg(database_)};
    // Whatever fails on the way says whether the file is damaged, another one, or simply cannot be written now. The
    // store closes the file after any of them, which rolls the transaction back.
    const auto failed = [this](int status) -> Outcome {
        if (status == SQLITE_CORRUPT || status == SQLITE_NOTADB) return {Found::Damaged};
        // A table that is missing or of another shape.
        if (status == SQLITE_ERROR) return {Found::Replaced};
        return {Found::Own, sqlite3_errmsg(database_)};
    };
    // The mark is read from the file itself, since the store keeps no page of it between saves. A save that changes
    // nothing only reads it.
    const bool changing = !unwritten_.empty();
    if (changing) {
        if (const int status = execute(database_, "BEGIN IMMEDIATE")) return failed(status);
    }
    std::uint32_t found = 0;
    if (const int status = readMark(database_, found)) return failed(status);
    if (found != *mark_) return {Found::Replaced};
    const std::uint32_t mark = changing ? nextMark() : *mark_;
    if (changing) {
        if (const int status = writeMark(database_, mark)) return failed(status);
        Statement put(database_,
                      "INSERT INTO store(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
        Statement drop(database_, "DELETE FROM store WHERE key = ?1");
        for (const auto& [key, value] : unwritten_) {
            if (const int status = value ? put.run({key, *value}) : drop.run({key})) return failed(status);
        }
        if (const int status = execute(database_, "COMMIT")) return failed(status);
    }
    sqlite3_db_release_memory(database_);
    mark_ = mark;
    rememberFile();
    return {Found::Own};
}

std::optional<std::string> KeyValueStore::writeWhole(Found found) {
    sqlite3_close(std::exchange(database_, nullptr));
    const std::string writing = path_ + WRITING;
    std::error_code error;
    fs::remove(writing, error);

    const std::uint32_t mark = nextMark();
    sqlite3* fresh = nullptr;
    int status = sqlite3_open(writing.c_str(), &fresh);
    if (status == SQLITE_OK) status = writeNewFile(fresh, values_, mark);
    const std::string failure = status == SQLITE_OK ? "" : sqlite3_errmsg(fresh);
    sqlite3_close(fresh);
    if (status != SQLITE_OK) {
        fs::remove(writing, error);
        return failure;
    }

    // The file found is kept under a second name before the new one takes its place.
    std::string kept;
    if (found == Found::Replaced || found == Found::Damaged) {
        kept = freeName(path_, found == Found::Damaged ? "damaged" : "replaced");
        if (const std::error_code failed = keep(path_, kept)) {
            fs::remove(writing, error);
            return "the file found in its place cannot be kept: " + failed.message();
        }
    }
    // Only a file that was there before can have left a journal, and it must not be played back into the new one.
    fs::remove(path_ + "-journal", error);
    fs::rename(writing, path_, error);
    if (error) return error.message();
    syncFolder(path_);
    mark_ = mark;
    rememberFile();
    if (open() != SQLITE_OK) return sqlite3_errmsg(database_);

    switch (found) {
        case Found::Lost:
            logWarning("store", path_ + " was deleted or emptied while the game ran, and is whole again.");
            break;
        case Found::Replaced:
        case Found::Damaged:
            logWarning("store", path_ + (found == Found::Damaged ? " was damaged" : " was replaced") +
                                    " while the game ran, and is whole again. The file found in its place is kept as " +
                                    kept + ".");
            tell({StoreNotice::Kind::FoundFileKept, kept});
            break;
        default: break;
    }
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

std::uint32_t KeyValueStore::nextMark() {
    // 0 stands for no mark.
    if (++marks_ == 0) ++marks_;
    return marks_;
}

}  // namespace quorravel
