#pragma once

#include <string>
#include <string_view>

#include "engine/base/Singleton.h"

namespace quorravel {

/// Disguises values, so that a save cannot be edited by eye. Each way back gives the empty text for what its way there
/// did not produce, and so does a way there for what it cannot take.
class DataEncryptor : public Singleton<DataEncryptor> {
public:
    /// XXTEA, then Base64.
    static std::string encrypt(std::string_view text, std::string_view key);
    static std::string decrypt(std::string_view text, std::string_view key);

    /// Hexadecimal digits as a code of at least eight capitals and digits. They come back in lower case.
    static std::string toHash(std::string_view hex, std::string_view salt);
    static std::string fromHash(std::string_view hash, std::string_view salt);

    /// Three or more digits, of which the first two read as less than 27, as a capital and shuffled digits. The shifts
    /// are 0 to 25 and 0 to 9.
    static std::string toHashDigit(std::string_view digits, int letterShift, int digitShift);
    static std::string fromHashDigit(std::string_view hash, int letterShift, int digitShift);
};

}  // namespace quorravel
