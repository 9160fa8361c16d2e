/*
 * Converts between UTF-8 and code points; decoding gives up on the whole text at the first
 * malformed sequence.
 */
#include "engine/base/Utf8.h"

#include <bit>

namespace quorravel {

std::optional<std::u32string> decodeUtf8(std::string_view text) {
    // Indexed by sequence length. A code below its entry was written longer than needed, such as
    // C0 80 for 0, and is refused.
    constexpr char32_t SMALLEST_BY_LENGTH[] = {0, 0, 0x80, 0x800, 0x10000};
    std::u32string result;
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at++]);
        // The leading one bits give the length: 0 for ASCII, 2 to 4 for longer sequences. A single
        // one marks a continuation byte, which cannot lead.
        const int length = std::countl_one(lead);
        if (length == 1 || length > 4) return std::nullopt;
        char32_t code = lead & (0x7F >> length);
        for (int i = 1; i < length; ++i, ++at) {
            if (at == text.size() || (text[at] & 0xC0) != 0x80) return std::nullopt;
            code = code << 6 | (text[at] & 0x3F);
        }
        const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
        if (code < SMALLEST_BY_LENGTH[length] || code > 0x10FFFF || surrogate) return std::nullopt;
        result += code;
    }
    return result;
}

std::string encodeUtf8(std::u32string_view codePoints) {
    constexpr char32_t LEAD_BY_TRAIL_COUNT[] = {0, 0xC0, 0xE0, 0xF0};
    std::string result;
    for (const char32_t code : codePoints) {
        // Each threshold passed adds a trailing byte: U+20AC passes two and becomes E2 82 AC.
        int trail = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        result += static_cast<char>(LEAD_BY_TRAIL_COUNT[trail] | code >> 6 * trail);
        while (trail-- > 0) result += static_cast<char>(0x80 | (code >> 6 * trail & 0x3F));
    }
    return result;
}

}  // namespace quorravel
