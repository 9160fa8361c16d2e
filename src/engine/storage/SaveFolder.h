#pragma once

#include <optional>
#include <string>

namespace quorravel {

/// A folder that the game keeps its save in, held open and locked so that no other copy of the game uses it meanwhile.
class SaveFolder {
public:
    SaveFolder() = default;
    /// Makes the folder if need be. Throws `StoreError` when it cannot be made or opened, or another copy holds it.
    explicit SaveFolder(std::string path);
    SaveFolder(SaveFolder&& other) noexcept;
    SaveFolder& operator=(SaveFolder&& other) noexcept;
    ~SaveFolder();

    const std::string& path() const { return path_; }
    int descriptor() const { return descriptor_; }
    bool held() const { return descriptor_ >= 0; }

    /// Opens and locks the folder again when it has been deleted, and perhaps made again, since it was opened. Says
    /// what went wrong, if anything.
    std::optional<std::string> hold();
    /// Makes what was done in the folder lasting. Says what went wrong, if anything.
    std::optional<std::string> sync() const;

private:
    std::string path_;
    int descriptor_ = -1;
};

}  // namespace quorravel
