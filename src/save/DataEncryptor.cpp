/*
 * Turns text into disguised forms and back, in three independent pairs: a cipher, a salted code
 * for hexadecimal digits, and a letter followed by shifted digits. Each pair keeps no state, so
 * the way back needs the same key, salt or shifts as the way there.
 */
#include "save/DataEncryptor.h"

#include <algorithm>

#include "engine/base/Cipher.h"
#include "engine/base/Format.h"
#include "save/HashCode.h"

namespace quorravel {

namespace {

constexpr int LETTERS = 26;
/// One value more than there are letters to show them with.
constexpr int HEAD_VALUES = 27;

HashCode hashCode(std::string_view salt) {
    return {salt, 8, "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
}

// The remainder of a negative number is negative in C++, hence the second step: -16 in a range of
// 10 gives -6, then 4.
int wrap(int value, int range) {
    return (value % range + range) % range;
}

// Empty text passes, so callers check the length themselves.
bool allDigits(std::string_view text) {
    return text.find_first_not_of("0123456789") == std::string_view::npos;
}

/// Turns each digit by the shift and by its place, forwards (1) or back (−1).
void turnDigits(std::string& digits, int shift, int direction) {
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int turn = shift + 3 * static_cast<int>(i % 10);
        digits[i] = static_cast<char>('0' + wrap(digits[i] - '0' + direction * turn, 10));
    }
}

}  // namespace

std::string DataEncryptor::encrypt(std::string_view text, std::string_view key) {
    return base64Encode(xxteaEncrypt(text, key));
}

std::string DataEncryptor::decrypt(std::string_view text, std::string_view key) {
    const auto bytes = base64Decode(text);
    return bytes ? xxteaDecrypt(*bytes, key).value_or("") : "";
}

std::string DataEncryptor::toHash(std::string_view hex, std::string_view salt) {
    return hashCode(salt).encodeHex(hex);
}

std::string DataEncryptor::fromHash(std::string_view hash, std::string_view salt) {
    return hashCode(salt).decodeHex(hash);
}

// For 1234 with shifts 3 and 5, the head 12 becomes the letter P (12 + 3 = 15). The tail 034 is
// reversed to 430 and turned by 17, 20 and 23, which gives P133. A head of 26 shares its letter
// with 0, and the extra digit, 1 instead of 0, tells them apart.
std::string DataEncryptor::toHashDigit(std::string_view digits, int letterShift, int digitShift) {
    if (digits.size() < 3 || !allDigits(digits)) return {};
    const int head = (digits[0] - '0') * 10 + (digits[1] - '0');
    if (head >= HEAD_VALUES) return {};

    // What of the head does not fit in the letter becomes one more digit.
    std::string tail = std::to_string(head / LETTERS).append(digits.substr(2));
    std::ranges::reverse(tail);
    turnDigits(tail, digitShift + head % LETTERS, 1);
    return static_cast<char>('A' + wrap(head + letterShift, LETTERS)) + tail;
}

std::string DataEncryptor::fromHashDigit(std::string_view hash, int letterShift, int digitShift) {
    if (hash.size() < 3 || hash[0] < 'A' || hash[0] > 'Z' || !allDigits(hash.substr(1))) return {};
    // The letter must be unshifted first, because the turn of the digits depends on it.
    const int letter = wrap(hash[0] - 'A' - letterShift, LETTERS);

    std::string tail(hash.substr(1));
    turnDigits(tail, digitShift + letter, -1);
    std::ranges::reverse(tail);
    const int head = (tail[0] - '0') * LETTERS + letter;
    // The extra digit and the letter can spell more than 26, as 1 and 5 do with 31. `toHashDigit`
    // produces no such head, so it is refused.
    return head < HEAD_VALUES ? format("%02d%s", head, tail.substr(1)) : "";
}

}  // namespace quorravel
