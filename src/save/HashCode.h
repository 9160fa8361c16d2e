#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace quorravel {

/// Turns numbers into a short code that depends on a salt, and back, by the Hashids scheme. It hides, but does not
/// protect.
class HashCode {
public:
    using Numbers = std::vector<std::uint64_t>;

    /// The alphabet has at least sixteen characters, all different.
    HashCode(std::string_view salt, std::size_t minLength, std::string_view alphabet);

    std::string encode(const Numbers& numbers) const;
    /// Empty unless `encode` would give this very code.
    Numbers decode(std::string_view code) const;

    std::string encodeHex(std::string_view hex) const;
    std::string decodeHex(std::string_view code) const;

private:
    void shuffleForNextNumber(std::string& alphabet, char lottery) const;
    void pad(std::string& code, std::string alphabet, std::uint64_t checksum) const;

    std::string salt_;
    std::size_t minLength_;
    /// Three sets that share no character: for the digits, for between numbers, and for between a code and its padding.
    std::string alphabet_;
    std::string separators_;
    std::string guards_;
};

}  // namespace quorravel
