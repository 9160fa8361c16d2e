/*
 * Merges folders of JSON files into the single files of an asset folder: tables as they are, texts
 * and stories once per language. Each source is parsed and checked, and its members are streamed
 * into one object; a syntax error, repeated key or missing translation throws with the file's
 * name. Static files are copied last.
 */
#include "output/Output.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

namespace quorravel::art {
namespace {

namespace fs = std::filesystem;

// The set sorts the paths, so the merged output does not depend on the order in which the system
// lists the folder. A missing folder gives no files, and merge() then returns an empty object.
std::set<fs::path> jsonFilesIn(const fs::path& folder) {
    std::set<fs::path> files;
    if (fs::exists(folder)) {
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() == ".json") {
                files.insert(entry.path());
            }
        }
    }
    return files;
}

rapidjson::Document parse(const fs::path& file) {
    std::ifstream stream(file, std::ios::binary);
    // A file that cannot be opened gives an empty text, which the parser rejects below.
    const std::string text(std::istreambuf_iterator<char>(stream), {});
    rapidjson::Document document;
    document.Parse<rapidjson::kParseCommentsFlag | rapidjson::kParseTrailingCommasFlag |
                   rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag>(text.c_str());
    if (document.HasParseError()) {
        const auto line = std::ranges::count(text.substr(0, document.GetErrorOffset()), '\n') + 1;
        throw std::runtime_error(file.string() + ':' + std::to_string(line) + ": " +
                                 rapidjson::GetParseError_En(document.GetParseError()));
    }
    if (!document.IsObject()) {
        throw std::runtime_error(file.string() + " is not an object");
    }
    return document;
}

// One object with the members of every file in the folder; given a language, only that language's side of each.
std::string merge(const fs::path& folder, const char* language = nullptr) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer writer(buffer);
    std::set<std::string> keys;
    writer.StartObject();
    for (const fs::path& file : jsonFilesIn(folder)) {
        const rapidjson::Document document = parse(file);
        for (const auto& [name, value] : document.GetObject()) {
            const std::string key = name.GetString();
            // Keys must be unique across the whole folder, not just within one file.
            if (!keys.insert(key).second) {
                throw std::runtime_error(file.string() + ": " + key + " is already defined");
            }
            // Checked first because RapidJSON's operator[] requires the member to exist. For ZH,
            // {"JP": "a", "ZH": "b"} is written as just "b".
            if (language != nullptr && !(value.IsObject() && value.HasMember(language))) {
                throw std::runtime_error(file.string() + ": " + key + " has no " + language + " text");
            }
            writer.Key(key.c_str());
            (language != nullptr ? value[language] : value).Accept(writer);
        }
    }
    writer.EndObject();
    return buffer.GetString();
}

}  // namespace

void writeData(const std::string& content, const std::string& assets) {
    // merge() finishes before writeFile() opens its target, so a bad source leaves that file as it
    // was, though earlier ones may have been rewritten.
    writeFile(assets + "/data/gameData.json", merge(content + "/tables"));
    for (Language language : languages) {
        writeFile(assets + named("/data/gameText_%s.json", code(language)), merge(content + "/texts", code(language)));
        writeFile(assets + named("/data/story_%s.json", code(language)), merge(content + "/story", code(language)));
    }
    if (fs::exists(content + "/static")) {
        // A static file replaces whatever has the same path, including the files just written.
        fs::copy(content + "/static", assets, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
}

}  // namespace quorravel::art
