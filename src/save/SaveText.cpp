/*
 * Converts between saved texts and numbers or lists: the leading-number readers share one
 * template, and the integer lists go through the text lists in both directions.
 */
#include "save/SaveText.h"

#include <algorithm>
#include <charconv>

namespace quorravel {

namespace {

template <class Number>
std::optional<Number> leadingNumber(std::string_view text) {
    // For a text of blanks only the search gives npos, which min turns into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    // from_chars takes a minus but no plus, so one plus is dropped; "+-5" keeps it and fails.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    // Only the error code counts, so trailing text is ignored: "12ab" gives 12.
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc{}) return std::nullopt;
    return number;
}

}  // namespace

std::optional<int> leadingInt(std::string_view text) {
    return leadingNumber<int>(text);
}

std::optional<std::int64_t> leadingInt64(std::string_view text) {
    return leadingNumber<std::int64_t>(text);
}

std::optional<double> leadingDouble(std::string_view text) {
    return leadingNumber<double>(text);
}

std::vector<std::string> splitText(std::string_view text, std::string_view delimiter) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    // An empty delimiter would match forever without using up any text, so it leaves the text in
    // one piece.
    for (std::size_t end = 0; !delimiter.empty() && (end = text.find(delimiter)) != std::string_view::npos;) {
        parts.emplace_back(text.substr(0, end));
        text.remove_prefix(end + delimiter.size());
    }
    parts.emplace_back(text);
    return parts;
}

std::vector<int> splitInts(std::string_view text, std::string_view delimiter) {
    std::vector<int> numbers;
    for (const std::string& part : splitText(text, delimiter)) numbers.push_back(leadingInt(part).value_or(0));
    return numbers;
}

// Undoes splitText, empty parts included: "a;b;" splits into "a", "b" and "", which join to "a;b;"
// again.
std::string joinTexts(const std::vector<std::string>& parts, std::string_view delimiter) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += delimiter;
        text += parts[i];
    }
    return text;
}

std::string joinInts(const std::vector<int>& numbers, std::string_view delimiter) {
    std::vector<std::string> parts;
    parts.reserve(numbers.size());
    for (const int number : numbers) parts.push_back(std::to_string(number));
    return joinTexts(parts, delimiter);
}

}  // namespace quorravel
