#pragma once

#include <optional>
#include <string>

namespace quorravel::KeptFile {

enum class How {
    /// It stays where it is, and gets a second name; where the file system refuses one, a copy of a file is kept.
    SecondName,
    /// It moves.
    Away,
};

/// Gives what stands under `name` in the folder (a descriptor) the first name "SAVE.KIND-N" that nothing holds, where
/// SAVE is the save's name, without ever replacing what another name holds. Gives that name, or nothing and says why in
/// `failure`.
std::optional<std::string> keep(int folder, const std::string& name, const std::string& save, const std::string& kind,
                                How how, std::string& failure);

}  // namespace quorravel::KeptFile
