#include "engine/storage/KeptFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "engine/storage/SaveFiles.h"

namespace quorravel::KeptFile {

namespace {

/// Whether the file system cannot do what was asked in that way, or not for this file, as opposed to failing at it.
bool refused(int error) {
    return SaveFiles::unsupported(error) || error == EPERM || error == EMLINK || error == EXDEV;
}

/// A copy of the file under `to`, made only where nothing is. Leaves errno at EEXIST when something is.
bool copy(int folder, const std::string& from, const std::string& to) {
    const SaveFiles::Found found = SaveFiles::find(folder, from, false);
    if (found.what != SaveFiles::Found::What::File) {
        errno = EPERM;
        return false;
    }
    const int file = openat(folder, to.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file < 0) return false;
    const bool written = SaveFiles::writeAll(file, found.bytes) && fdatasync(file) == 0;
    const int error = errno;
    close(file);
    if (!written) unlinkat(folder, to.c_str(), 0);
    errno = error;
    return written;
}

bool secondName(int folder, const std::string& name, const std::string& kept) {
    if (linkat(folder, name.c_str(), folder, kept.c_str(), 0) == 0) return true;
    return errno != EEXIST && refused(errno) && copy(folder, name, kept);
}

}  // namespace

std::optional<std::string> keep(int folder, const std::string& name, const std::string& save, const std::string& kind,
                                How how, std::string& failure) {
    for (int number = 1; number < 100'000; ++number) {
        const std::string kept = save + "." + kind + "-" + std::to_string(number);
        if (how == How::Away ? SaveFiles::moveWhereNothingIs(folder, name, kept) : secondName(folder, name, kept))
            return kept;
        if (errno != EEXIST) break;
    }
    failure = SaveFiles::lastFailure();
    return std::nullopt;
}

}  // namespace quorravel::KeptFile
