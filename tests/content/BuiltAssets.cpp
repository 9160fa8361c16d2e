/*
 * Parses property lists, JSON tables and source text directly from the two directories that the
 * build passes in as macros. readSheet turns one property list and its PNG header into a Sheet,
 * sheets gathers these for a language, and pictures flattens them into names and adds the loose
 * files. A file that cannot be opened is recorded as a test failure, while one that cannot be
 * parsed throws.
 */
#include "content/BuiltAssets.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>

namespace quorravel::built {
namespace {

namespace fs = std::filesystem;

// After the failed expectation a missing file still yields an empty string, so callers go on and
// must cope with that.
std::string read(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    EXPECT_TRUE(stream.is_open()) << "no file " << file;
    return {std::istreambuf_iterator<char>(stream), {}};
}

// A property list stores a dictionary as alternating key and value siblings, so the value is the
// element right after its key. The result points into the document, which must outlive it.
const tinyxml2::XMLElement& valueOf(const tinyxml2::XMLElement& dictionary, const std::string& name) {
    for (auto* key = dictionary.FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        if (key->GetText() == name) return *key->NextSiblingElement();
    }
    throw std::runtime_error("a property list lacks " + name);
}

Sheet readSheet(const std::string& name) {
    const fs::path file = path("artworks/Plist/" + name + ".plist");
    tinyxml2::XMLDocument document;
    if (document.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS) throw std::runtime_error("cannot read " + name);
    const auto& root = *document.RootElement()->FirstChildElement("dict");

    const std::string png = read(file.parent_path() / valueOf(valueOf(root, "metadata"), "textureFileName").GetText());
    // A PNG header holds the width at byte 16 and the height at byte 20, each as four bytes,
    // highest first. Only the low two are read, enough for 65535: bytes 0 0 8 0 give 8 << 8 | 0 =
    // 2048. A truncated file makes at() throw.
    const auto headerNumber = [&](std::size_t at) {
        return static_cast<unsigned char>(png.at(at + 2)) << 8 | static_cast<unsigned char>(png.at(at + 3));
    };
    Sheet sheet{name, headerNumber(16), headerNumber(20)};
    for (auto* key = valueOf(root, "frames").FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        // The text "{{2,4},{64,32}}" fills x = 2, y = 4, width = 64 and height = 32. Fewer than
        // four numbers fail the test.
        Frame& frame = sheet.frames.emplace_back(Frame{key->GetText()});
        EXPECT_EQ(4, std::sscanf(valueOf(*key->NextSiblingElement(), "frame").GetText(), "{{%d,%d},{%d,%d}}", &frame.x,
                                 &frame.y, &frame.width, &frame.height));
    }
    return sheet;
}

}  // namespace

std::string path(const std::string& asset) {
    return QUORRAVEL_ASSET_DIR "/" + asset;
}

rapidjson::Document json(const std::string& asset) {
    rapidjson::Document document;
    // The parser copies its strings, so the temporary text may go afterwards. Empty text is a
    // parse error too, so a missing file also ends here.
    if (document.Parse(read(path(asset)).c_str()).HasParseError()) throw std::runtime_error("cannot parse " + asset);
    return document;
}

std::vector<Sheet> sheets(const std::string& language) {
    std::vector<Sheet> all;
    for (const std::string name :
         {"Achievement", "BossCutIn", "Character", "Item",   "Map",         "Monster-0", "Monster-1",
          "Monster-2",   "Pause",     "Skills",    "Stage",  "StageObject", "Story-0",   "Story-1",
          "Trade",       "Tutorial",  "UI",        "Weapon", "WeaponList",  "DailyBonus"}) {
        all.push_back(readSheet("Common/" + name));
    }
    for (const char* name : {"/UI-0", "/UI-1", "/BossCutIn", "/DailyBonus"}) all.push_back(readSheet(language + name));
    return all;
}

std::set<std::string> pictures(const std::string& language) {
    std::set<std::string> names;
    for (const Sheet& sheet : sheets(language)) {
        for (const Frame& frame : sheet.frames) names.insert(frame.name);
    }
    // Loose files are named by their path below artworks, so that they share one set with the
    // frames. The sheets' own files are left out.
    for (const auto& entry : fs::recursive_directory_iterator(path("artworks"))) {
        const std::string name = entry.path().lexically_relative(path("artworks"));
        if (entry.is_regular_file() && !name.starts_with("Plist/")) names.insert(name);
    }
    return names;
}

std::set<std::string> sourceLiterals() {
    // Comments, includes and character literals are matched first, without a capture, so that a
    // quote inside them cannot open a string. Only a string literal fills group 1, and its escapes
    // stay as written.
    const std::regex token(R"re(//.*|#include.*|'(?:\\.|[^'])'|"((?:\\.|[^"\\\n])*)")re");
    std::set<std::string> literals;
    for (const auto& entry : fs::recursive_directory_iterator(QUORRAVEL_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file() || entry.path().string().starts_with(QUORRAVEL_SOURCE_DIR "/src/engine/"))
            continue;
        const std::string code = read(entry.path());
        literals.insert(std::sregex_token_iterator(code.begin(), code.end(), token, 1), {});
    }
    return literals;
}

}  // namespace quorravel::built
