#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorravel {

/// The code points of a text; nothing when it is not valid UTF-8.
std::optional<std::u32string> decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view codePoints);

}  // namespace quorravel
