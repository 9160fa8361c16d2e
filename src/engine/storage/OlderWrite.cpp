#include "engine/storage/OlderWrite.h"

#include <sqlite3.h>

#include "engine/storage/SaveFiles.h"

namespace quorravel::OlderWrite {

namespace {

/// How SQLite begins a journal that still holds a change. Once the change is whole, it empties or zeroes it.
constexpr char JOURNAL_MAGIC[] = "\xd9\xd5\x05\xf9\x20\xa1\x63\xd7";
/// What SQLite shares between those that read a log.
constexpr const char* MEMORY = "-shm";
/// A log's header alone holds no change.
constexpr std::size_t LOG_HEADER = 32;

}  // namespace

bool pending(int folder, const std::string& name) {
    const SaveFiles::Found journal = SaveFiles::find(folder, name + JOURNAL, false);
    const SaveFiles::Found log = SaveFiles::find(folder, name + LOG, false);
    // SQLite opens each of these by its name, and would wait on a pipe among them: it is let near them only when
    // whatever stands there is a file.
    for (const SaveFiles::Found* found : {&journal, &log}) {
        if (found->what == SaveFiles::Found::What::Unread) return false;
    }
    if (SaveFiles::find(folder, name + MEMORY, false).what == SaveFiles::Found::What::Unread) return false;
    return journal.bytes.starts_with(JOURNAL_MAGIC) || log.bytes.size() > LOG_HEADER;
}

std::optional<std::string> finish(const std::string& path) {
    sqlite3* database = nullptr;
    int status = sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    if (status == SQLITE_OK) {
        status = sqlite3_exec(database, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    std::optional<std::string> failed;
    if (status != SQLITE_OK) failed = sqlite3_errmsg(database);
    // The last to close the file puts a log's changes into it.
    sqlite3_close(database);
    return failed;
}

}  // namespace quorravel::OlderWrite
