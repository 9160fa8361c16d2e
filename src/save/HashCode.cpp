/*
 * Writes each number in a freshly shuffled alphabet, after one lottery character, with separators
 * between numbers and padding up to a minimum length. The constructor splits the alphabet into
 * digits, separators and guards, which stay fixed afterwards. Encoding and decoding must shuffle
 * in the same order from the same salt, because the code does not hold the permutations. The hex
 * pair packs its text into numbers and hands them to the other two.
 */
#include "save/HashCode.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "engine/base/Format.h"

namespace quorravel {

namespace {

/// Keeping these letters apart keeps the commonest rude words out of the codes.
constexpr std::string_view SEPARATORS = "cfhistuCFHISTU";
constexpr double DIGITS_PER_SEPARATOR = 3.5;
constexpr double DIGITS_PER_GUARD = 12;
constexpr std::size_t HEX_DIGITS_PER_NUMBER = 12;

// The swaps depend on the salt and the length alone, so the same order can be had again for
// decoding. An empty salt changes nothing.
void shuffle(std::string& characters, std::string_view salt) {
    if (salt.empty() || characters.empty()) return;
    std::size_t sum = 0;
    for (std::size_t i = characters.size() - 1, step = 0; i > 0; --i, ++step) {
        const std::size_t place = step % salt.size();
        const auto value = static_cast<unsigned char>(salt[place]);
        sum += value;
        std::swap(characters[i], characters[(value + place + sum) % i]);
    }
}

std::string takeFront(std::string& characters, std::size_t count) {
    std::string front = characters.substr(0, count);
    characters.erase(0, count);
    return front;
}

std::size_t shareOf(const std::string& characters, double divisor) {
    return static_cast<std::size_t>(std::ceil(static_cast<double>(characters.size()) / divisor));
}

std::vector<std::string_view> splitAtAny(std::string_view text, std::string_view characters) {
    std::vector<std::string_view> parts;
    for (std::size_t end = 0; (end = text.find_first_of(characters)) != std::string_view::npos;) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

}  // namespace

HashCode::HashCode(std::string_view salt, std::size_t minLength, std::string_view alphabet)
    : salt_(salt), minLength_(minLength), alphabet_(alphabet) {
    for (const char separator : SEPARATORS) {
        if (std::erase(alphabet_, separator) > 0) separators_ += separator;
    }
    shuffle(separators_, salt_);
    // With the 62 letters and digits, 14 separators leave 48 characters; 48 / 3.5 rounds up to 14,
    // so none is borrowed, and 4 guards leave 44 digits. An alphabet with fewer separators gives
    // up characters from its front.
    const std::size_t wanted = shareOf(alphabet_, DIGITS_PER_SEPARATOR);
    if (wanted > separators_.size()) separators_ += takeFront(alphabet_, wanted - separators_.size());
    shuffle(alphabet_, salt_);
    guards_ = takeFront(alphabet_, shareOf(alphabet_, DIGITS_PER_GUARD));
}

// Each call starts from the alphabet that the last one left, so decoding needs one call per
// number, in order. The salt is a copy, cut to the alphabet's length.
void HashCode::shuffleForNextNumber(std::string& alphabet, char lottery) const {
    shuffle(alphabet, (lottery + salt_ + alphabet).substr(0, alphabet.size()));
}

std::string HashCode::encode(const Numbers& numbers) const {
    if (numbers.empty()) return {};
    std::uint64_t checksum = 0;
    for (std::size_t i = 0; i < numbers.size(); ++i) checksum += numbers[i] % (i + 100);

    std::string alphabet = alphabet_;
    const char lottery = alphabet[checksum % alphabet.size()];
    std::string code(1, lottery);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        shuffleForNextNumber(alphabet, lottery);
        std::string digits;
        // The test for empty digits gives the number 0 one digit.
        for (std::uint64_t rest = numbers[i]; rest > 0 || digits.empty(); rest /= alphabet.size()) {
            digits.insert(digits.begin(), alphabet[rest % alphabet.size()]);
        }
        code += digits;
        if (i + 1 < numbers.size()) code += separators_[numbers[i] % (digits[0] + i) % separators_.size()];
    }
    pad(code, alphabet, checksum);
    return code;
}

void HashCode::pad(std::string& code, std::string alphabet, std::uint64_t checksum) const {
    const auto guardFor = [&](char character) { return guards_[(checksum + character) % guards_.size()]; };
    if (code.size() < minLength_) code.insert(code.begin(), guardFor(code[0]));
    // Behind the new front guard, index 2 is the first number's first digit, which always exists.
    if (code.size() < minLength_) code += guardFor(code[2]);

    const std::size_t half = alphabet.size() / 2;
    while (code.size() < minLength_) {
        shuffle(alphabet, std::string(alphabet));
        code = alphabet.substr(half) + code + alphabet.substr(0, half);
        // With 44 digits, a code of 5 and a minimum of 20, 22 + 5 + 22 makes 49; cutting 14 in
        // front leaves 8 + 5 + 7. The cut stays within the padding.
        if (code.size() > minLength_) code = code.substr((code.size() - minLength_) / 2, minLength_);
    }
}

HashCode::Numbers HashCode::decode(std::string_view code) const {
    const auto guarded = splitAtAny(code, guards_);
    // Two parts mean a front guard only, three mean one on each side; the core is then the second
    // part.
    const std::string_view core = guarded[guarded.size() == 2 || guarded.size() == 3 ? 1 : 0];
    if (core.empty()) return {};

    Numbers numbers;
    std::string alphabet = alphabet_;
    for (const std::string_view digits : splitAtAny(core.substr(1), separators_)) {
        shuffleForNextNumber(alphabet, core[0]);
        std::uint64_t number = 0;
        // A character outside the alphabet makes find return npos and the number meaningless; the
        // comparison with a new encoding below rejects it.
        for (const char digit : digits) number = number * alphabet.size() + alphabet.find(digit);
        numbers.push_back(number);
    }
    return encode(numbers) == code ? numbers : Numbers{};
}

std::string HashCode::encodeHex(std::string_view hex) const {
    Numbers numbers;
    for (std::size_t start = 0; start < hex.size(); start += HEX_DIGITS_PER_NUMBER) {
        // The 1 in front keeps leading zeros.
        const std::string digits = format("1%s", hex.substr(start, HEX_DIGITS_PER_NUMBER));
        const char* end = digits.data() + digits.size();
        // Twelve digits behind the 1 take 49 bits, so no number overflows. A character that is not
        // hex stops the parser early and empties the whole result.
        if (std::from_chars(digits.data(), end, numbers.emplace_back(), 16).ptr != end) return {};
    }
    return encode(numbers);
}

std::string HashCode::decodeHex(std::string_view code) const {
    std::string hex;
    // Drops the 1 that encodeHex put in front: 00FF was packed as 0x100ff and comes back as 00ff,
    // in lower case.
    for (const std::uint64_t number : decode(code)) hex += format("%llx", number).substr(1);
    return hex;
}

}  // namespace quorravel
