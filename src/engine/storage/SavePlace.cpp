#include "engine/storage/SavePlace.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/storage/KeyValueStore.h"

namespace quorravel {

namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE = "save.db";
/// A whole save is written under this name and then put in the save's place, so that a save is there at every moment.
constexpr const char* WRITING = ".writing";
/// What SQLite, as older versions of the game used it, kept beside the save while it wrote.
constexpr const char* JOURNAL = "-journal";

std::string failure() {
    return std::strerror(errno);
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

std::optional<SavePlace::FileId> idAt(int folder, const std::string& name, int flags) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, flags) != 0) return std::nullopt;
    return SavePlace::FileId{status.st_dev, status.st_ino};
}

std::optional<std::string> linkTarget(int folder, const char* name) {
    std::string target(4096, '\0');
    const ssize_t size = readlinkat(folder, name, target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) == target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(size));
    return target;
}

bool readAll(int file, std::string& bytes) {
    char buffer[16384];
    for (ssize_t got; (got = ::read(file, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    return true;
}

bool writeAll(int file, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(file, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<std::size_t>(wrote);
    }
    return true;
}

/// Copies a file within one folder.
bool copyFile(int folder, const std::string& from, const std::string& to) {
    const int source = openat(folder, from.c_str(), O_RDONLY | O_CLOEXEC);
    std::string bytes;
    const bool read = source >= 0 && readAll(source, bytes);
    if (source >= 0) close(source);
    if (!read) return false;
    const int copy = openat(folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (copy < 0) return false;
    const bool written = writeAll(copy, bytes) && fdatasync(copy) == 0;
    close(copy);
    if (!written) unlinkat(folder, to.c_str(), 0);
    return written;
}

}  // namespace

SavePlace::SavePlace(const std::string& directory)
    : folder_{directory, lockFolder(directory)}, path_(directory + "/" + SAVE) {
    try {
        struct stat status {
        }, file{};
        if (fstatat(folder_.descriptor, SAVE, &status, AT_SYMLINK_NOFOLLOW) != 0) return;
        // Only a file, or a link to one, holds a save. A link to nothing or to a device would start a new game over it.
        if (fstatat(folder_.descriptor, SAVE, &file, 0) != 0 || !S_ISREG(file.st_mode)) {
            throw StoreError(Refusal::Kind::UnreadableSave, path_,
                             "The save " + path_ + " is not a file, and is left as it is.");
        }
        if (!S_ISLNK(status.st_mode)) return;
        std::error_code error;
        const fs::path canonical = fs::canonical(path_, error);
        const std::optional<std::string> target = linkTarget(folder_.descriptor, SAVE);
        if (error || !target)
            throw StoreError(Refusal::Kind::UnreadableSave, path_,
                             "The save " + path_ + " cannot be followed to its file.");
        link_ = Link{*target, {status.st_dev, status.st_ino}};
        path_ = canonical.string();
        name_ = canonical.filename().string();
        // Another copy of the game may have the file itself from its own save folder.
        const std::string folder = canonical.parent_path().string();
        if (!fs::equivalent(folder, directory, error)) fileFolder_ = {folder, lockFolder(folder)};
    } catch (...) {
        unlock(folder_.descriptor);
        throw;
    }
}

SavePlace::~SavePlace() {
    unlock(fileFolder_.descriptor);
    unlock(folder_.descriptor);
}

std::optional<std::string> SavePlace::hold() {
    for (Folder* folder : {&folder_, &fileFolder_}) {
        if (folder->descriptor < 0) continue;
        struct stat locked {
        }, now{};
        if (fstat(folder->descriptor, &locked) == 0 && ::stat(folder->path.c_str(), &now) == 0 &&
            now.st_dev == locked.st_dev && now.st_ino == locked.st_ino) {
            continue;
        }
        try {
            close(std::exchange(folder->descriptor, lockFolder(folder->path)));
        } catch (const StoreError& error) {
            return error.what();
        }
    }
    return std::nullopt;
}

std::optional<std::string> SavePlace::holdLink(std::string& kept) {
    kept.clear();
    if (!link_) return std::nullopt;
    const int folder = folder_.descriptor;
    const std::optional<FileId> id = idAt(folder, SAVE, AT_SYMLINK_NOFOLLOW);
    if (id && *id == link_->id && linkTarget(folder, SAVE) == link_->target) return std::nullopt;

    const std::string making = std::string(SAVE) + ".linking";
    unlinkat(folder, making.c_str(), 0);
    if (symlinkat(link_->target.c_str(), folder, making.c_str()) != 0) return "the link cannot be made: " + failure();
    if (id) {
        // The link itself, or the file put in its place, gets the second name: nothing is followed.
        for (int number = 1;; ++number) {
            kept = std::string(SAVE) + ".replaced-" + std::to_string(number);
            if (linkat(folder, SAVE, folder, kept.c_str(), 0) == 0) break;
            if (errno != EEXIST) {
                unlinkat(folder, making.c_str(), 0);
                kept.clear();
                return "what stands in place of the link cannot be kept: " + failure();
            }
        }
        kept = folder_.path + "/" + kept;
    }
    if (renameat(folder, making.c_str(), folder, SAVE) != 0) {
        unlinkat(folder, making.c_str(), 0);
        return "the link cannot be made: " + failure();
    }
    link_->id = idAt(folder, SAVE, AT_SYMLINK_NOFOLLOW).value_or(FileId{});
    fsync(folder);
    return std::nullopt;
}

std::optional<std::string> SavePlace::finishOlderWrite() {
    const int folder = fileFolder_.descriptor >= 0 ? fileFolder_.descriptor : folder_.descriptor;
    // What a whole save left when the game was stopped in the middle of it: never in the save's place yet, or the file
    // that was there, already kept if it was not the game's own.
    unlinkat(folder, (name_ + WRITING).c_str(), 0);
    if (faccessat(folder, (name_ + JOURNAL).c_str(), F_OK, 0) != 0) return std::nullopt;
    // SQLite plays a hot journal back as it opens the file, by name.
    sqlite3* database = nullptr;
    int status = sqlite3_open_v2(path_.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr);
    if (status == SQLITE_OK) {
        status = sqlite3_exec(database, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    }
    std::optional<std::string> failed;
    if (status != SQLITE_OK) failed = sqlite3_errmsg(database);
    sqlite3_close(database);
    return failed;
}

SavePlace::Found SavePlace::read() const {
    Found found;
    const int folder = fileFolder_.descriptor >= 0 ? fileFolder_.descriptor : folder_.descriptor;
    const int file = openat(folder, name_.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) {
        if (errno != ENOENT) found.failure = failure();
        return found;
    }
    struct stat status {};
    if (fstat(file, &status) == 0) found.id = FileId{status.st_dev, status.st_ino};
    if (!found.id || !S_ISREG(status.st_mode) || !readAll(file, found.bytes)) {
        found.failure = S_ISREG(status.st_mode) ? failure() : "it is no file";
    }
    close(file);
    return found;
}

std::string SavePlace::freeName(const std::string& kind) const {
    const int folder = fileFolder_.descriptor >= 0 ? fileFolder_.descriptor : folder_.descriptor;
    std::string name;
    for (int number = 1; name.empty() || idAt(folder, name, AT_SYMLINK_NOFOLLOW); ++number) {
        name = name_ + "." + kind + "-" + std::to_string(number);
    }
    return name;
}

void SavePlace::moveJournal(const std::string& to) {
    const int folder = fileFolder_.descriptor >= 0 ? fileFolder_.descriptor : folder_.descriptor;
    const std::string journal = name_ + JOURNAL;
    // A hot journal left beside the save would be played back into the next one.
    if (to.empty() || renameat(folder, journal.c_str(), folder, (to + JOURNAL).c_str()) != 0) {
        unlinkat(folder, journal.c_str(), 0);
    }
}

std::optional<std::string> SavePlace::keep(const std::string& kind, std::string& name) {
    const int folder = fileFolder_.descriptor >= 0 ? fileFolder_.descriptor : folder_.descriptor;
    name = freeName(kind);
    if (linkat(folder, name_.c_str(), folder, name.c_str(), 0) != 0 && !copyFile(folder, name_, name)) {
        name.clear();
        return "the file found in its place cannot be kept: " + failure();
    }
    moveJournal(name);
    name = fs::path(path_).parent_path().string() + "/" + name;
    return std::nullopt;
}

std::optional<std::string> SavePlace::setAside(const std::string& kind, std::string& name) {
    const int folder = fileFolder_.descriptor >= 0 ? fileFolder_.descriptor : folder_.descriptor;
    name = freeName(kind);
    if (renameat(folder, name_.c_str(), folder, name.c_str()) != 0) {
        name.clear();
        return failure();
    }
    moveJournal(name);
    name = fs::path(path_).parent_path().string() + "/" + name;
    return std::nullopt;
}

std::optional<std::string> SavePlace::put(const std::string& bytes, const std::optional<FileId>& expected,
                                          const Judge& judge, std::string& kept) {
    kept.clear();
    const int folder = fileFolder_.descriptor >= 0 ? fileFolder_.descriptor : folder_.descriptor;
    const std::string writing = name_ + WRITING;
    // The save before the last is written over, when it is still there as it was left: the blocks of a file that
    // exists take no change of the file system's own records to sync, unlike those of a new one.
    int file = -1;
    if (spare_ && idAt(folder, writing, AT_SYMLINK_NOFOLLOW) == spare_) {
        file = openat(folder, writing.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
    }
    spare_.reset();
    if (file < 0) {
        unlinkat(folder, writing.c_str(), 0);
        file = openat(folder, writing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    }
    if (file < 0) return failure();
    struct stat status {};
    bool written = fstat(file, &status) == 0 && writeAll(file, bytes);
    if (written && static_cast<std::size_t>(status.st_size) > bytes.size()) {
        written = ftruncate(file, static_cast<off_t>(bytes.size())) == 0;
    }
    written = written && fdatasync(file) == 0;
    const std::string why = written ? "" : failure();
    close(file);
    const auto fail = [&](const std::string& reason) {
        unlinkat(folder, writing.c_str(), 0);
        return reason;
    };
    if (!written) return fail(why);

    moveJournal("");
    // Swapped, the file that stood in the save's place can be looked at after the save is there: nothing can come
    // between the look and the rename.
    bool swapped = false, placed = false;
    for (int tries = 0; !placed && tries < 2; ++tries) {
        swapped = placed = renameat2(folder, writing.c_str(), folder, name_.c_str(), RENAME_EXCHANGE) == 0;
        if (placed) break;
        // Nothing stands there: the file goes in only if nothing has come meanwhile, or it would be written over.
        if (errno == ENOENT) placed = renameat2(folder, writing.c_str(), folder, name_.c_str(), RENAME_NOREPLACE) == 0;
        if (placed || errno == EEXIST) continue;
        // The file system cannot swap.
        if (errno != EINVAL && errno != ENOSYS) break;
        placed = renameat(folder, writing.c_str(), folder, name_.c_str()) == 0;
        break;
    }
    if (!placed) return fail(failure());

    const FileId putId{status.st_dev, status.st_ino};
    struct stat out {};
    const bool hasOut = swapped && fstatat(folder, writing.c_str(), &out, AT_SYMLINK_NOFOLLOW) == 0;
    if (hasOut && FileId{out.st_dev, out.st_ino} != expected) {
        // Moved in after it was looked at.
        std::string other;
        const int found = openat(folder, writing.c_str(), O_RDONLY | O_CLOEXEC);
        if (found >= 0) {
            readAll(found, other);
            close(found);
        }
        const std::string name = freeName(judge(other));
        if (renameat(folder, writing.c_str(), folder, name.c_str()) == 0) {
            kept = fs::path(path_).parent_path().string() + "/" + name;
            swapped = false;
        }
    }
    // The save is in place whether or not the folder syncs; only a crash of the system could still take it back, and
    // then the save before must still be whole.
    const bool synced = fsync(folder) == 0;
    // The last save is kept to be written over next time, unless it has another name too, as a file kept may have.
    if (synced && hasOut && swapped && lastPut_ == FileId{out.st_dev, out.st_ino} && out.st_nlink == 1) {
        spare_ = lastPut_;
    } else if (swapped) {
        unlinkat(folder, writing.c_str(), 0);
    }
    lastPut_ = putId;
    return std::nullopt;
}

}  // namespace quorravel
