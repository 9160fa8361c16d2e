/*
 * Reads and writes whole files and resolves asset names against an ordered list of folders.
 * Failures come back as empty results or false, and failed asset reads are also noted in a set
 * that keeps the log from repeating itself.
 */
#include "engine/base/Files.h"

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"

namespace quorravel {

namespace {
bool isFile(const std::string& path) {
    // The overload with an error code does not throw when the path is missing.
    std::error_code ignored;
    return std::filesystem::is_regular_file(path, ignored);
}
}  // namespace

std::optional<std::string> readFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const std::size_t size = std::filesystem::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(std::min(size, maxBytes), '\0');
    std::ifstream file(path, std::ios::binary);
    // Reading fewer bytes than asked for counts as failure.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

bool writeFile(const std::string& path, std::string_view bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes, so a write that fails only then still shows in `good`.
    file.close();
    return file.good();
}

Files::Files(std::string assetDirectory, std::string writableDirectory)
    : roots_{std::move(assetDirectory)}, writableDirectory_(std::move(writableDirectory)) {}

void Files::addSearchPath(const std::string& folder) {
    // The first root stays the assets folder, so search paths do not nest.
    roots_.push_back(roots_.front() + "/" + folder);
}

std::string Files::find(const std::string& name) const {
    // Earlier roots win when a name exists in several.
    for (const std::string& root : roots_) {
        if (std::string path = root + "/" + name; isFile(path)) return path;
    }
    return {};
}

std::optional<std::string> Files::read(const std::string& name) {
    auto bytes = readFile(find(name));
    if (!bytes) reportMissing("file", name);
    return bytes;
}

void Files::reportMissing(std::string_view kind, const std::string& name) {
    // Keyed by name alone, so a second kind under the same name is not logged.
    if (missing_.insert(name).second) logError("assets", "missing or broken " + std::string(kind) + ": " + name);
}

}  // namespace quorravel
