#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Reading and writing the lists of numbers that all saved records are made of.

namespace quorravel {

/// The number that a text starts with, after any blanks and a sign. Nothing when there is none, or it does not fit.
std::optional<int> leadingInt(std::string_view text);
std::optional<std::int64_t> leadingInt64(std::string_view text);
std::optional<double> leadingDouble(std::string_view text);

/// Every part, the empty ones too: "a;b;" has three. The empty text has none.
std::vector<std::string> splitText(std::string_view text, std::string_view delimiter);
/// The same parts as numbers; one that is no number counts as 0.
std::vector<int> splitInts(std::string_view text, std::string_view delimiter);

std::string joinTexts(const std::vector<std::string>& parts, std::string_view delimiter);
std::string joinInts(const std::vector<int>& numbers, std::string_view delimiter);

}  // namespace quorravel
