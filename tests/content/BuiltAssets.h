#pragma once

#include <rapidjson/document.h>

#include <set>
#include <string>
#include <vector>

// Reads the built assets and the game's sources without the game's help, so that the two can be compared.
namespace quorravel::built {

inline constexpr const char* languageCodes[] = {"JP", "ZH", "SH"};

std::string path(const std::string& asset);
/// Fails the test when the asset is missing or malformed.
rapidjson::Document json(const std::string& asset);

struct Frame {
    std::string name;
    int x, y, width, height;
};

struct Sheet {
    std::string name;
    int width, height;
    std::vector<Frame> frames;
};

/// Every sheet that the game loads in that language. Fails the test when one is missing.
std::vector<Sheet> sheets(const std::string& language);
/// The names of their frames and of the loose pictures.
std::set<std::string> pictures(const std::string& language);

/// The string literals in the game's sources, the engine's excepted.
std::set<std::string> sourceLiterals();

}  // namespace quorravel::built
