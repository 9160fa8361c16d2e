#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SaveFiles.h"

namespace quorravel {

/// A link in the save folder that leads to the save, as it was when the game started.
struct SaveLink {
    std::string target;
    SaveFiles::FileId id;

    /// Makes the link under `name` in the folder (a descriptor) again when it is no longer there as it was. What stood
    /// in its place, or where the new link is made, is kept beside it, and its names given in `kept`. Says what went
    /// wrong, if anything.
    std::optional<std::string> hold(int folder, const std::string& name, std::vector<std::string>& kept);
};

}  // namespace quorravel
