#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quorravel {

/// XXTEA over little-endian words, with the byte length as the last word and the key padded with zeros to 16 bytes.
/// The empty text encrypts to the empty text.
std::string xxteaEncrypt(std::string_view plain, std::string_view key);
/// Nothing when the bytes were not encrypted under this key.
std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key);

std::string base64Encode(std::string_view bytes);
std::optional<std::string> base64Decode(std::string_view text);

}  // namespace quorravel
