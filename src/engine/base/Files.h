#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel {

/// The whole of a file, or its beginning; nothing when it cannot be read.
std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes = std::string::npos);
bool writeFile(const std::string& path, std::string_view bytes);

/// Finds assets by name, in the assets folder and its search paths, and keeps the list of those that were not found.
class Files {
public:
    Files(std::string assetDirectory, std::string writableDirectory);

    /// Adds a folder, relative to the assets folder, in which names are looked up too.
    void addSearchPath(const std::string& folder);

    /// The asset's path; empty when there is no such file.
    std::string find(const std::string& name) const;
    bool exists(const std::string& name) const { return !find(name).empty(); }
    /// The asset's bytes. One that cannot be read is reported as missing.
    std::optional<std::string> read(const std::string& name);

    /// The save folder, without a trailing slash.
    const std::string& writableDirectory() const { return writableDirectory_; }

    /// Notes that a picture, sound or text was asked for and is absent or broken. Each name is logged once.
    void reportMissing(std::string_view kind, const std::string& name);
    const std::set<std::string>& missing() const { return missing_; }

private:
    std::vector<std::string> roots_;
    std::string writableDirectory_;
    std::set<std::string> missing_;
};

Files& files();

}  // namespace quorravel
