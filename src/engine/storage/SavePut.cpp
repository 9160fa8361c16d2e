// How a save is put in the save's place: written beside it, synced, and swapped in, with a look at what comes out.

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "engine/storage/SavePlace.h"

namespace quorravel {

int SavePlace::openSpare(Put& put) {
    const int folder = fileFolder();
    const std::string writing = name_ + WRITING;
    const std::optional<SaveFiles::FileId> standing = SaveFiles::idAt(folder, writing);
    const std::optional<SaveFiles::FileId> spare = std::exchange(spare_, std::nullopt);
    if (standing) {
        // The save before the last is written over when it is still there as it was left, and has no other name,
        // such as a backup's: the blocks of a file that exists take no change of the file system's own records to
        // sync, unlike those of a new one. Known by what is open, nothing can come between the look and the write.
        if (standing == spare) {
            const int file = openat(folder, writing.c_str(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            struct stat status {};
            if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink == 1 &&
                SaveFiles::FileId{status.st_dev, status.st_ino} == spare) {
                return file;
            }
            if (file >= 0) close(file);
        }
        struct stat status {};
        const bool own = standing == spare && fstatat(folder, writing.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 &&
                         S_ISREG(status.st_mode);
        if (own) {
            if (!clearWriting(*standing, put)) {
                spare_ = spare;
                put.failure = besideFile(writing) + " cannot be cleared (" + SaveFiles::lastFailure() + ")";
                return -1;
            }
        } else {
            std::string failure;
            const auto kept = KeptFile::keep(folder, writing, name_, "replaced", KeptFile::How::Away, failure);
            if (!kept) {
                put.failure = besideFile(writing) + " is in the way and cannot be moved (" + failure + ")";
                return -1;
            }
            put.kept.emplace_back(besideFile(*kept), besideFile(writing) + " was in the way of the save");
        }
    }
    const int file = openat(folder, writing.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) put.failure = besideFile(writing) + " cannot be made (" + SaveFiles::lastFailure() + ")";
    return file;
}

SavePlace::Put SavePlace::put(const std::string& bytes, const Found& expected, const Judge& judge) {
    Put put;
    const std::string writing = name_ + WRITING;
    const int file = openSpare(put);
    if (file < 0) return put;
    struct stat status {};
    bool written = fstat(file, &status) == 0 && SaveFiles::writeAll(file, bytes);
    if (written && static_cast<std::size_t>(status.st_size) > bytes.size()) {
        written = ftruncate(file, static_cast<off_t>(bytes.size())) == 0;
    }
    written = written && fdatasync(file) == 0;
    const std::string why = written ? "" : SaveFiles::lastFailure();
    close(file);
    const SaveFiles::FileId writtenId{status.st_dev, status.st_ino};
    if (!written) {
        if (!clearWriting(writtenId, put)) spare_ = writtenId;
        put.failure = why;
        return put;
    }

    moveJournal("");
    const bool swapped = place(expected, judge, put);
    if (!put.placed) {
        if (!clearWriting(writtenId, put)) spare_ = writtenId;
        return put;
    }
    // The save is in place whether or not the folder syncs; only a crash of the system could still take it back, and
    // then the save before must still be whole.
    const std::optional<std::string> unsynced = (fileFolder_.held() ? fileFolder_ : folder_).sync();
    if (swapped) lookAtSwappedOut(expected, judge, !unsynced, put);
    if (unsynced) put.failure = *unsynced;
    lastPut_ = writtenId;
    return put;
}

bool SavePlace::clearWriting(const SaveFiles::FileId& own, Put& put) {
    const int folder = fileFolder();
    const std::string writing = name_ + WRITING, clearing = name_ + ".clearing";
    // Moved first and looked at then, what came under the name meanwhile is never deleted.
    if (renameat(folder, writing.c_str(), folder, clearing.c_str()) != 0) return errno == ENOENT;
    struct stat status {};
    if (fstatat(folder, clearing.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(status.st_mode) &&
        SaveFiles::FileId{status.st_dev, status.st_ino} == own) {
        unlinkat(folder, clearing.c_str(), 0);
        return true;
    }
    std::string failure;
    if (const auto kept = KeptFile::keep(folder, clearing, name_, "replaced", KeptFile::How::Away, failure)) {
        put.kept.emplace_back(besideFile(*kept), besideFile(writing) + " came where the save is written");
        return true;
    }
    // Put back, it is kept by the next save.
    SaveFiles::moveWhereNothingIs(folder, clearing, writing);
    return false;
}

bool SavePlace::place(const Found& expected, const Judge& judge, Put& put) {
    const int folder = fileFolder();
    const std::string writing = name_ + WRITING;
    for (int tries = 0; !cannotSwap_ && tries < 3; ++tries) {
        // Swapped, the file that stood in the save's place can be looked at after the save is there: nothing can come
        // between the look and the rename.
        if (renameat2(folder, writing.c_str(), folder, name_.c_str(), RENAME_EXCHANGE) == 0) {
            put.placed = true;
            return true;
        }
        if (SaveFiles::unsupported(errno)) {
            cannotSwap_ = true;
            break;
        }
        if (errno != ENOENT) {
            put.failure = SaveFiles::lastFailure();
            return false;
        }
        // Nothing stands there: the file goes in only if nothing has come meanwhile, or it would be written over.
        if (SaveFiles::moveWhereNothingIs(folder, writing, name_)) {
            put.placed = true;
            return false;
        }
        if (errno != EEXIST) {
            put.failure = SaveFiles::lastFailure();
            return false;
        }
    }
    // Where the file system cannot swap, what stands there is looked at once more just before it is replaced, and kept
    // when it is not what was found: only what comes in that instant could be lost.
    const Found now = read();
    if (now.what != Found::What::Nothing && !now.sameAs(expected)) {
        const bool file = now.what == Found::What::File;
        std::string failure;
        const auto kept = KeptFile::keep(folder, name_, name_, file ? judge(now.bytes) : "replaced",
                                         file ? KeptFile::How::SecondName : KeptFile::How::Away, failure);
        if (!kept) {
            put.failure = "what came in the save's place cannot be kept (" + failure + ")";
            return false;
        }
        put.kept.emplace_back(besideFile(*kept), path_ + " was replaced as it was saved");
    }
    put.placed = renameat(folder, writing.c_str(), folder, name_.c_str()) == 0;
    if (!put.placed) put.failure = SaveFiles::lastFailure();
    return false;
}

void SavePlace::lookAtSwappedOut(const Found& expected, const Judge& judge, bool synced, Put& put) {
    const int folder = fileFolder();
    const std::string writing = name_ + WRITING;
    const Found out = SaveFiles::find(folder, writing, false);
    if (out.what == Found::What::Nothing) return;
    if (!out.sameAs(expected)) {
        // Moved in, or written into, after it was looked at.
        std::string failure;
        const auto kept =
            KeptFile::keep(folder, writing, name_, out.what == Found::What::File ? judge(out.bytes) : "replaced",
                           KeptFile::How::Away, failure);
        if (kept) {
            put.kept.emplace_back(besideFile(*kept), path_ + " was replaced as it was saved");
        } else {
            // Left where it is, the next save keeps it.
            put.failure = "what was found in the save's place cannot be kept (" + failure + ")";
        }
        return;
    }
    // The last save is kept to be written over next time, unless it has another name too, as a file kept may have.
    struct stat status {};
    if (synced && out.what == Found::What::File && lastPut_ == out.id &&
        fstatat(folder, writing.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && status.st_nlink == 1) {
        spare_ = lastPut_;
    } else {
        clearWriting(out.id, put);
    }
}

}  // namespace quorravel
