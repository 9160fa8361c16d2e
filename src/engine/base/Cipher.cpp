/*
 * Encrypts byte strings with XXTEA and turns bytes into Base64 text and back. Both cipher
 * directions pack bytes into 32-bit words, run the same `mix` over them in place and unpack the
 * result; decryption walks rounds and words in exactly the reverse order. Malformed input gives an
 * empty optional, not an exception.
 */
#include "engine/base/Cipher.h"

#include <cstdint>
#include <vector>

namespace quorravel {

namespace {

using Words = std::vector<std::uint32_t>;

constexpr std::uint32_t DELTA = 0x9E3779B9;
constexpr std::string_view BASE64_ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Rounds up, with zeros filling the last word: 5 bytes make 2 words.
Words toWords(std::string_view bytes) {
    Words words((bytes.size() + 3) / 4);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Without the unsigned cast, a byte above 127 would be sign-extended and spoil the higher
        // bytes.
        words[i / 4] |= std::uint32_t{static_cast<unsigned char>(bytes[i])} << i % 4 * 8;
    }
    return words;
}

std::string toBytes(const Words& words, std::size_t count) {
    std::string bytes(count, '\0');
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<char>(words[i / 4] >> i % 4 * 8);
    return bytes;
}

// Always four words, as `mix` indexes 0 to 3; key bytes past the sixteenth are ignored.
Words keyWords(std::string_view key) {
    Words words = toWords(key);
    words.resize(4);
    return words;
}

// Short texts get more rounds: 2 words take 32, 53 or more take 6.
std::uint32_t roundCount(const Words& words) {
    return static_cast<std::uint32_t>(6 + 52 / words.size());
}

/// What one round adds to the word at `at`, given its two neighbours.
std::uint32_t mix(const Words& words, std::size_t at, std::uint32_t sum, const Words& key) {
    // The words form a ring, so the first and last are neighbours.
    const std::uint32_t y = at + 1 == words.size() ? words.front() : words[at + 1];
    const std::uint32_t z = at == 0 ? words.back() : words[at - 1];
    return ((z >> 5 ^ y << 2) + (y >> 3 ^ z << 4)) ^ ((sum ^ y) + (key[(at ^ sum >> 2) & 3] ^ z));
}

}  // namespace

std::string xxteaEncrypt(std::string_view plain, std::string_view key) {
    if (plain.empty()) return {};
    Words words = toWords(plain);
    words.push_back(static_cast<std::uint32_t>(plain.size()));
    const Words secret = keyWords(key);
    for (std::uint32_t round = 1; round <= roundCount(words); ++round) {
        // Updates in place, so each word after the first sees its left neighbour already changed.
        // Decryption relies on this order.
        for (std::size_t at = 0; at < words.size(); ++at) words[at] += mix(words, at, round * DELTA, secret);
    }
    return toBytes(words, words.size() * 4);
}

std::optional<std::string> xxteaDecrypt(std::string_view cipher, std::string_view key) {
    if (cipher.empty()) return std::string();
    // Even one byte encrypts to two words, its data and its length.
    if (cipher.size() < 8 || cipher.size() % 4 != 0) return std::nullopt;
    Words words = toWords(cipher);
    const Words secret = keyWords(key);
    for (std::uint32_t round = roundCount(words); round > 0; --round) {
        for (std::size_t at = words.size(); at-- > 0;) words[at] -= mix(words, at, round * DELTA, secret);
    }
    const std::size_t length = words.back();
    // The length must fit the word count: 5 bytes need 2 data words, so 3 in all. This also keeps
    // `toBytes` within the vector.
    if ((length + 3) / 4 != words.size() - 1) return std::nullopt;
    return toBytes(words, length);
}

std::string base64Encode(std::string_view bytes) {
    std::string text;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char byte : bytes) {
        bits = bits << 8 | static_cast<unsigned char>(byte);
        // Emits a letter for each full 6 bits and carries the rest over; the byte 0x41 gives "Q"
        // and leaves 2 bits.
        for (count += 8; count >= 6; count -= 6) text += BASE64_ALPHABET[bits >> (count - 6) & 63];
    }
    // Left-over bits are filled with zeros on the right, so 0x41 ends as "QQ==".
    if (count > 0) text += BASE64_ALPHABET[bits << (6 - count) & 63];
    text.resize((text.size() + 3) / 4 * 4, '=');
    return text;
}

// Padding is optional. Any other character outside the alphabet, a line break included, fails the
// whole text.
std::optional<std::string> base64Decode(std::string_view text) {
    while (text.ends_with('=')) text.remove_suffix(1);
    std::string bytes;
    std::uint32_t bits = 0;
    int count = 0;
    for (const char letter : text) {
        const std::size_t value = BASE64_ALPHABET.find(letter);
        if (value == BASE64_ALPHABET.npos) return std::nullopt;
        bits = bits << 6 | static_cast<std::uint32_t>(value);
        if ((count += 6) >= 8) bytes += static_cast<char>(bits >> (count -= 8));
    }
    // Fewer than 8 bits left over are dropped: "QQ" holds 12 bits and yields one byte.
    return bytes;
}

}  // namespace quorravel
