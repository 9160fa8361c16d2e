#include "engine/storage/SavePlace.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <utility>

#include "engine/storage/OlderWrite.h"

namespace quorravel {

namespace {

namespace fs = std::filesystem;

constexpr const char* SAVE = "save.db";

}  // namespace

SavePlace::SavePlace(const std::string& directory) : folder_(directory), path_(directory + "/" + SAVE) {
    struct stat status {
    }, file{};
    // Only a link to a file leads to the save. Any other is kept beside, as what stands there that is no save.
    if (fstatat(folder_.descriptor(), SAVE, &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISLNK(status.st_mode) ||
        fstatat(folder_.descriptor(), SAVE, &file, 0) != 0 || !S_ISREG(file.st_mode)) {
        return;
    }
    std::error_code error;
    const fs::path canonical = fs::canonical(path_, error);
    const std::optional<std::string> target = SaveFiles::linkTarget(folder_.descriptor(), SAVE);
    if (error || !target) return;
    link_ = SaveLink{*target, {status.st_dev, status.st_ino}};
    path_ = canonical.string();
    name_ = canonical.filename().string();
    // Another copy of the game may have the file itself from its own save folder.
    const std::string folder = canonical.parent_path().string();
    if (!fs::equivalent(folder, directory, error)) fileFolder_ = SaveFolder(folder);
}

std::string SavePlace::besideFile(const std::string& name) const {
    return fs::path(path_).parent_path().string() + "/" + name;
}

std::optional<std::string> SavePlace::hold() {
    if (auto failed = folder_.hold()) return failed;
    return fileFolder_.hold();
}

std::optional<std::string> SavePlace::holdLink(std::vector<std::string>& kept) {
    kept.clear();
    if (!link_) return std::nullopt;
    auto failed = link_->hold(folder_.descriptor(), SAVE, kept);
    for (std::string& name : kept) name = folder_.path() + "/" + name;
    return failed;
}

bool SavePlace::olderWritePending() const {
    return OlderWrite::pending(fileFolder(), name_);
}

std::optional<std::string> SavePlace::finishOlderWrite() {
    return OlderWrite::finish(path_);
}

SavePlace::Found SavePlace::read() const {
    return SaveFiles::find(fileFolder(), name_, false);
}

SavePlace::Found SavePlace::readEarlier() const {
    return SaveFiles::find(fileFolder(), name_ + WRITING, false);
}

std::optional<std::string> SavePlace::restoreEarlier() {
    if (!SaveFiles::moveWhereNothingIs(fileFolder(), name_ + WRITING, name_)) return SaveFiles::lastFailure();
    fsync(fileFolder());
    return std::nullopt;
}

void SavePlace::clearEarlier() {
    // What is no file there was not left by the game; the next save keeps it.
    if (readEarlier().what != Found::What::Unread) unlinkat(fileFolder(), (name_ + WRITING).c_str(), 0);
}

std::optional<std::string> SavePlace::keep(const std::string& kind, KeptFile::How how, std::string& kept) {
    std::string failure;
    const std::optional<std::string> name = KeptFile::keep(fileFolder(), name_, name_, kind, how, failure);
    if (!name) return failure;
    moveJournal(*name);
    kept = besideFile(*name);
    return std::nullopt;
}

void SavePlace::moveJournal(const std::string& to) {
    const int folder = fileFolder();
    const std::string journal = name_ + OlderWrite::JOURNAL;
    // A hot journal left beside the save would be played back into the next one.
    if (to.empty() || renameat(folder, journal.c_str(), folder, (to + OlderWrite::JOURNAL).c_str()) != 0) {
        unlinkat(folder, journal.c_str(), 0);
    }
}

}  // namespace quorravel
