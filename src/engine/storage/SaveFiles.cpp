#include "engine/storage/SaveFiles.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quorravel::SaveFiles {

namespace {

/// Reads up to `limit` bytes and one more, so that a file that grew past it while it was read is known to have. The
/// file is expected to hold `size`.
bool readUpTo(int file, std::size_t size, std::size_t limit, std::string& bytes) {
    std::size_t done = 0;
    bytes.resize(size + 1);
    while (done <= limit) {
        if (done == bytes.size()) bytes.resize(std::min(2 * bytes.size(), limit + 1));
        const ssize_t got = ::read(file, bytes.data() + done, bytes.size() - done);
        if (got == 0) break;
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        done += static_cast<std::size_t>(got);
    }
    bytes.resize(done);
    return true;
}

}  // namespace

std::string lastFailure() {
    return std::strerror(errno);
}

Found find(int folder, const std::string& name, bool follow) {
    Found found;
    // Without O_NONBLOCK, opening a pipe waits for a writer that never comes.
    const int flags = O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (follow ? 0 : O_NOFOLLOW);
    const int file = openat(folder, name.c_str(), flags);
    struct stat status {};
    if (file < 0) {
        if (errno == ENOENT) return found;
        found.failure = lastFailure();
        // A link not to be followed, or what cannot be opened at all, is still there to be kept.
        const int noFollow = follow ? 0 : AT_SYMLINK_NOFOLLOW;
        if (fstatat(folder, name.c_str(), &status, noFollow) != 0) return found;
        found.what = Found::What::Unread;
        found.id = {status.st_dev, status.st_ino};
        if (S_ISLNK(status.st_mode)) found.failure = "it is a link";
        return found;
    }
    found.what = Found::What::Unread;
    if (fstat(file, &status) != 0) {
        found.failure = lastFailure();
        close(file);
        return found;
    }
    found.id = {status.st_dev, status.st_ino};
    if (!S_ISREG(status.st_mode)) {
        found.failure = "it is no file";
    } else if (static_cast<std::size_t>(status.st_size) > LARGEST_SAVE) {
        found.failure = "it is far too large for a save";
    } else if (!readUpTo(file, static_cast<std::size_t>(status.st_size), LARGEST_SAVE, found.bytes)) {
        found.failure = lastFailure();
    } else if (found.bytes.size() > LARGEST_SAVE) {
        found.failure = "it is far too large for a save";
    } else {
        found.what = Found::What::File;
    }
    if (found.what != Found::What::File) found.bytes = {};
    close(file);
    return found;
}

std::optional<FileId> idAt(int folder, const std::string& name) {
    struct stat status {};
    if (fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) return std::nullopt;
    return FileId{status.st_dev, status.st_ino};
}

std::optional<std::string> linkTarget(int folder, const std::string& name) {
    std::string target(4096, '\0');
    const ssize_t size = readlinkat(folder, name.c_str(), target.data(), target.size());
    if (size < 0 || static_cast<std::size_t>(size) == target.size()) return std::nullopt;
    target.resize(static_cast<std::size_t>(size));
    return target;
}

bool unsupported(int error) {
    return error == EINVAL || error == ENOSYS || error == EOPNOTSUPP;
}

bool moveWhereNothingIs(int folder, const std::string& from, const std::string& to) {
    if (renameat2(folder, from.c_str(), folder, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (!unsupported(errno)) return false;
    // A second name is refused where one stands too; then the first goes.
    if (linkat(folder, from.c_str(), folder, to.c_str(), 0) == 0) return unlinkat(folder, from.c_str(), 0) == 0;
    if (errno == EEXIST || !(unsupported(errno) || errno == EPERM || errno == EMLINK || errno == EXDEV)) return false;
    // Where neither can be had, the name is looked at just before: only what comes in that instant is written over.
    if (idAt(folder, to)) {
        errno = EEXIST;
        return false;
    }
    return renameat(folder, from.c_str(), folder, to.c_str()) == 0;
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

}  // namespace quorravel::SaveFiles
