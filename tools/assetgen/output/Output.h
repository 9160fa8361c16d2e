#pragma once

#include "Art.h"

namespace quorravel::art {

// Draws the pictures into `folder`: sprite sheets under Plist/, loose files under their own names.
void writeArtworks(const std::vector<Picture>& pictures, const std::string& folder);

// Draws the pictures side by side above their names, on pages page-01.png, page-02.png... of `folder`.
void writeContactSheets(const std::vector<Picture>& pictures, const std::string& folder, double zoom);

// Merges the tables, texts and stories of `content` into `assets`/data, and copies the static files.
void writeData(const std::string& content, const std::string& assets);

// Runs job(0) to job(count - 1) on all cores, and rethrows a failure once they have stopped.
void inParallel(std::size_t count, const std::function<void(std::size_t)>& job);

// Creates the file's folder too. Throws if the file cannot be written.
void writeFile(const std::string& file, std::string_view text);

}  // namespace quorravel::art
