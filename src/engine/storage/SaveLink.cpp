/*
 * Compares what stands under the link's name with the inode and target remembered, and when either
 * differs makes the link anew under a side name. What stands under the real name is kept before a
 * rename puts the new link there, so a failure to keep it leaves that name untouched.
 */
#include "engine/storage/SaveLink.h"

#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "engine/storage/KeptFile.h"

namespace quorravel {

std::optional<std::string> SaveLink::hold(int folder, const std::string& name, std::vector<std::string>& kept) {
    kept.clear();
    const std::optional<SaveFiles::FileId> now = SaveFiles::idAt(folder, name);
    // The target is compared as well as the id, since a file system may give a deleted link's
    // inode number to a new one.
    if (now && *now == id && SaveFiles::linkTarget(folder, name) == target) return std::nullopt;

    const std::string making = name + ".linking";
    // Without AT_REMOVEDIR this leaves a folder standing, and symlinkat then fails with EEXIST.
    unlinkat(folder, making.c_str(), 0);
    std::string failure;
    // What stands there that is not the game's, such as a folder, is kept aside first.
    if (symlinkat(target.c_str(), folder, making.c_str()) != 0) {
        std::optional<std::string> inTheWay;
        if (errno == EEXIST) inTheWay = KeptFile::keep(folder, making, name, "replaced", KeptFile::How::Away, failure);
        if (inTheWay) kept.push_back(*inTheWay);
        if (!inTheWay || symlinkat(target.c_str(), folder, making.c_str()) != 0) {
            return "the link cannot be made: " + (failure.empty() ? SaveFiles::lastFailure() : failure);
        }
    }
    if (now) {
        // The link itself, or the file put in its place, is kept: nothing is followed.
        std::optional<std::string> keptName =
            KeptFile::keep(folder, name, name, "replaced", KeptFile::How::SecondName, failure);
        if (!keptName) keptName = KeptFile::keep(folder, name, name, "replaced", KeptFile::How::Away, failure);
        if (!keptName) {
            unlinkat(folder, making.c_str(), 0);
            return "what stands in place of the link cannot be kept: " + failure;
        }
        kept.push_back(*keptName);
    }
    if (renameat(folder, making.c_str(), folder, name.c_str()) != 0) {
        // Taken before the unlink, which may set errno itself.
        const std::string failure = SaveFiles::lastFailure();
        unlinkat(folder, making.c_str(), 0);
        return "the link cannot be made: " + failure;
    }
    // The new link has an inode of its own; with the old id, the next call would take it for a
    // stranger and make it again.
    id = SaveFiles::idAt(folder, name).value_or(SaveFiles::FileId{});
    fsync(folder);
    return std::nullopt;
}

}  // namespace quorravel
