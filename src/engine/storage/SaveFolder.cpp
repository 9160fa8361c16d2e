/*
 * Opens a folder, making it if need be, and holds an exclusive lock on it through a descriptor;
 * closing that descriptor releases the lock. Moving hands the descriptor over and leaves -1, which
 * stands for no folder held.
 */
#include "engine/storage/SaveFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/storage/SaveFiles.h"
#include "engine/storage/StoreError.h"

namespace quorravel {

namespace {

int lock(const std::string& path) {
    std::error_code ignored;
    // The error is ignored because the open below decides whether the folder can be used.
    std::filesystem::create_directories(path, ignored);
    const int folder = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        throw StoreError(Refusal::Kind::UnusableSaveFolder, path,
                         "The save folder " + path + " cannot be made or opened.");
    // LOCK_NB makes a second copy fail at once instead of waiting for the first to end.
    if (flock(folder, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(folder);
        throw StoreError(Refusal::Kind::BusySaveFolder, path,
                         "Another copy of the game is already using the save folder " + path + ".");
    }
    return folder;
}

}  // namespace

SaveFolder::SaveFolder(std::string path) : path_(std::move(path)), descriptor_(lock(path_)) {}

SaveFolder::SaveFolder(SaveFolder&& other) noexcept
    : path_(std::move(other.path_)), descriptor_(std::exchange(other.descriptor_, -1)) {}

SaveFolder& SaveFolder::operator=(SaveFolder&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) close(descriptor_);
        path_ = std::move(other.path_);
        descriptor_ = std::exchange(other.descriptor_, -1);
    }
    return *this;
}

SaveFolder::~SaveFolder() {
    if (descriptor_ >= 0) close(descriptor_);
}

std::optional<std::string> SaveFolder::hold() {
    if (descriptor_ < 0) return std::nullopt;
    struct stat locked {
    }, now{};
    // Device and inode tell whether the path still leads to the locked folder; one made again
    // under the same name differs.
    if (fstat(descriptor_, &locked) == 0 && ::stat(path_.c_str(), &now) == 0 && now.st_dev == locked.st_dev &&
        now.st_ino == locked.st_ino) {
        return std::nullopt;
    }
    try {
        // lock runs before the exchange, so if it throws, the old descriptor is still held and
        // closed later.
        close(std::exchange(descriptor_, lock(path_)));
    } catch (const StoreError& error) {
        return error.what();
    }
    return std::nullopt;
}

std::optional<std::string> SaveFolder::sync() const {
    if (fsync(descriptor_) == 0) return std::nullopt;
    return "the folder cannot be synced (" + SaveFiles::lastFailure() + ")";
}

}  // namespace quorravel
