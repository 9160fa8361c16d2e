#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel {

/// A read-only JSON value that cannot be misused: a member that is not there is null, and a value of the wrong type
/// gives the fallback. Copies are cheap and keep the parsed document alive.
///
///     int cost = data["ITEM_DATA"][id][3].asInt();
class Json {
public:
    Json() = default;
    /// Null when the text is not JSON.
    static Json parse(std::string_view text);
    /// Parses an asset. One that is absent or broken is reported as missing, and gives null.
    static Json load(const std::string& assetName);
    /// The text as a JSON string, in its quotes.
    static std::string quote(std::string_view text);

    bool isNull() const;
    bool isObject() const;
    bool isArray() const;
    bool isString() const;
    bool isNumber() const;
    /// A whole number that fits an int.
    bool isInt() const;
    bool isBool() const;

    Json operator[](std::string_view member) const;
    Json operator[](std::int64_t index) const;
    /// The number of elements of an array; 0 for anything else.
    int size() const;
    std::vector<Json> elements() const;
    std::vector<std::string> memberNames() const;

    /// Whole numbers only: 1.5, or a number that does not fit, gives the fallback.
    int asInt(int fallback = 0) const;
    std::int64_t asInt64(std::int64_t fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    double asDouble(double fallback = 0) const;
    bool asBool(bool fallback = false) const;
    std::string asString(std::string_view fallback = {}) const;

private:
    explicit Json(std::shared_ptr<const void> value) : value_(std::move(value)) {}

    std::shared_ptr<const void> value_;
};

}  // namespace quorravel
