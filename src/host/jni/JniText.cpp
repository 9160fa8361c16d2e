/*
 * Converts between the engine's UTF-8 and Java's UTF-16 by way of whole code points. Going out, a
 * point beyond 0xFFFF is split into two surrogates; coming in, a pair is joined again and a lone
 * half is replaced.
 */
#include "host/jni/JniText.h"

#include <vector>

#include "engine/base/Utf8.h"

namespace quorravel {

namespace {

constexpr char32_t REPLACEMENT = 0xFFFD;
constexpr char32_t HIGH_SURROGATE = 0xD800, LOW_SURROGATE = 0xDC00, FIRST_SUPPLEMENTARY = 0x10000;

bool isSurrogate(char32_t unit, char32_t half) {
    // The upper six bits of a unit tell the half: 0xD83D and 0xD800 both shift to 0x36, while
    // 0xDE00 shifts to 0x37.
    return unit >> 10 == half >> 10;
}

std::u32string codePointsOf(const std::string& text) {
    if (auto decoded = decodeUtf8(text)) return std::move(*decoded);
    std::u32string salvaged;
    // One invalid sequence sends the whole text here. ASCII survives, and every other byte becomes
    // a replacement of its own, so a valid two-byte letter turns into two.
    for (const unsigned char byte : text) salvaged += byte < 0x80 ? byte : REPLACEMENT;
    return salvaged;
}

}  // namespace

jstring toJavaString(JNIEnv& env, const std::string& text) {
    std::vector<jchar> units;
    units.reserve(text.size() + 1);  // Never null, even for the empty text.
    for (const char32_t point : codePointsOf(text)) {
        if (point < FIRST_SUPPLEMENTARY) {
            units.push_back(static_cast<jchar>(point));
        } else {
            // U+1F600 less 0x10000 is 0xF600, whose upper bits 0x3D give 0xD83D. Its lower ten
            // bits, 0x200, give 0xDE00.
            units.push_back(static_cast<jchar>(HIGH_SURROGATE + ((point - FIRST_SUPPLEMENTARY) >> 10)));
            units.push_back(static_cast<jchar>(LOW_SURROGATE + (point & 0x3FF)));
        }
    }
    return env.NewString(units.data(), static_cast<jsize>(units.size()));
}

std::string fromJavaString(JNIEnv& env, jstring text) {
    if (!text) return {};
    const jsize length = env.GetStringLength(text);
    std::vector<jchar> units(length + 1);  // The zero at the end is what follows the last unit.
    env.GetStringRegion(text, 0, length, units.data());

    std::u32string points;
    for (jsize i = 0; i < length; ++i) {
        const char32_t unit = units[i];
        // For the last unit this looks at the extra zero, which is no low surrogate, so a high
        // half at the end is replaced.
        if (isSurrogate(unit, HIGH_SURROGATE) && isSurrogate(units[i + 1], LOW_SURROGATE)) {
            // The increment consumes the low half, which would otherwise be read again as a lone
            // one.
            points += FIRST_SUPPLEMENTARY + ((unit - HIGH_SURROGATE) << 10) + (units[++i] - LOW_SURROGATE);
        } else {
            points += isSurrogate(unit, HIGH_SURROGATE) || isSurrogate(unit, LOW_SURROGATE) ? REPLACEMENT : unit;
        }
    }
    return encodeUtf8(points);
}

}  // namespace quorravel
