/*
 * Wraps RapidJSON values in cheap handles that can be read without checking first. `parse` puts
 * the document on the heap, and each handle reached from it shares ownership of the whole, so a
 * child outlives its parent handle. A missing member, a bad index or a wrong type gives a null
 * handle or the caller's fallback, so lookups can be chained.
 */
#include "engine/base/Json.h"

#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "engine/base/Files.h"

namespace quorravel {

namespace {

// An empty handle reads as JSON null, which lets the other methods skip a pointer check.
const rapidjson::Value& view(const std::shared_ptr<const void>& value) {
    static const rapidjson::Value null;
    return value ? *static_cast<const rapidjson::Value*>(value.get()) : null;
}

std::string_view textOf(const rapidjson::Value& value) {
    // The explicit length keeps text with embedded zero characters whole.
    return {value.GetString(), value.GetStringLength()};
}

}  // namespace

Json Json::parse(std::string_view text) {
    // Iterative, so that no depth of nesting in a server's reply can overflow the stack.
    constexpr unsigned FLAGS =
        rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag | rapidjson::kParseFullPrecisionFlag;
    const auto document = std::make_shared<rapidjson::Document>();
    if (document->Parse<FLAGS>(text.data(), text.size()).HasParseError()) return {};
    // This pointer owns the document but points at its root value.
    return Json({document, static_cast<const rapidjson::Value*>(document.get())});
}

Json Json::load(const std::string& assetName) {
    // An unreadable asset becomes empty text, which fails to parse and so ends up null as well.
    Json json = parse(files().read(assetName).value_or(""));
    // A name that `read` has already reported is not logged again. A file holding just `null` is
    // reported too.
    if (json.isNull()) files().reportMissing("file", assetName);
    return json;
}

std::string Json::quote(std::string_view text) {
    rapidjson::StringBuffer buffer;
    rapidjson::Writer<rapidjson::StringBuffer> writer(buffer);
    // The writer adds the surrounding quotes and the escapes. An empty view may have a null data
    // pointer, so a literal stands in.
    writer.String(text.empty() ? "" : text.data(), static_cast<rapidjson::SizeType>(text.size()));
    return {buffer.GetString(), buffer.GetSize()};
}

bool Json::isNull() const {
    return view(value_).IsNull();
}
bool Json::isObject() const {
    return view(value_).IsObject();
}
bool Json::isArray() const {
    return view(value_).IsArray();
}
bool Json::isString() const {
    return view(value_).IsString();
}
bool Json::isNumber() const {
    return view(value_).IsNumber();
}
bool Json::isBool() const {
    return view(value_).IsBool();
}

Json Json::operator[](std::string_view member) const {
    if (!isObject()) return {};
    // A linear search; with duplicate names the first one wins.
    for (const auto& entry : view(value_).GetObject()) {
        if (textOf(entry.name) == member) return Json({value_, &entry.value});
    }
    return {};
}

Json Json::operator[](std::int64_t index) const {
    // `size` is 0 for anything but an array, so this also turns away objects and null.
    if (index < 0 || index >= size()) return {};
    return Json({value_, &view(value_)[static_cast<rapidjson::SizeType>(index)]});
}

int Json::size() const {
    return isArray() ? static_cast<int>(view(value_).Size()) : 0;
}

std::vector<Json> Json::elements() const {
    std::vector<Json> all(size());
    for (int i = 0; i < size(); ++i) all[i] = (*this)[i];
    return all;
}

std::vector<std::string> Json::memberNames() const {
    std::vector<std::string> names;
    if (!isObject()) return names;
    for (const auto& entry : view(value_).GetObject()) names.emplace_back(textOf(entry.name));
    return names;
}

bool Json::isInt() const {
    return view(value_).IsInt();
}

int Json::asInt(int fallback) const {
    // No conversion takes place: 3.0 and 3000000000 both give the fallback, though `asInt64` reads
    // the latter.
    return isInt() ? view(value_).GetInt() : fallback;
}

std::int64_t Json::asInt64(std::int64_t fallback) const {
    return view(value_).IsInt64() ? view(value_).GetInt64() : fallback;
}

double Json::asDouble(double fallback) const {
    // Whole numbers are accepted here too.
    return isNumber() ? view(value_).GetDouble() : fallback;
}

bool Json::asBool(bool fallback) const {
    return isBool() ? view(value_).GetBool() : fallback;
}

std::string Json::asString(std::string_view fallback) const {
    return std::string(isString() ? textOf(view(value_)) : fallback);
}

}  // namespace quorravel
