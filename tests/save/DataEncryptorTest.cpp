/*
 * Checks the two reversible encodings used for saved text: salted codes for hex strings, and
 * shifted digits that begin with a letter. The tests encode, decode and compare, and expect an
 * empty string whenever the input or the salt does not fit.
 */
#include "save/DataEncryptor.h"

#include <gtest/gtest.h>

#include "engine/base/Format.h"
#include "save/HashCode.h"

namespace quorravel {
namespace {

TEST(HashCode, GivesTheCodesThatItsSchemeIsKnownFor) {
    constexpr const char* ALPHABET = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ1234567890";
    const HashCode code("this is my salt", 0, ALPHABET);
    // Fixed results catch a change that still decodes its own output but could no longer read
    // codes made before it.
    EXPECT_EQ(code.encode({12345}), "NkK9");
    EXPECT_EQ(code.encode({683, 94108, 123, 5}), "aBMswoO2UB3Sj");
    EXPECT_EQ(HashCode("this is my salt", 8, ALPHABET).encode({1}), "gB0NV05e");
}

TEST(DataEncryptor, AHashComesBackOnlyWithItsSalt) {
    // Leading zeros and an odd length have to survive, and the 32 digits are more than one 64-bit
    // number can hold.
    for (const char* hex : {"0", "00ff", "deadbeef", "0123456789abcdef0123456789abcdef"}) {
        const std::string hash = DataEncryptor::toHash(hex, "salt");
        EXPECT_GE(hash.size(), 8U);
        EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"), std::string::npos) << hash;
        EXPECT_EQ(DataEncryptor::fromHash(hash, "salt"), hex);
        EXPECT_EQ(DataEncryptor::fromHash(hash, "pepper"), "");
    }
    EXPECT_EQ(DataEncryptor::toHash("not hex", "salt"), "");
    for (const char* hash : {"", "?", "lower case"}) EXPECT_EQ(DataEncryptor::fromHash(hash, "salt"), "");
}

TEST(DataEncryptor, ScrambledDigitsComeBackForEveryHeadAndShift) {
    // The first two digits may be 00 to 26. These are 27 heads for 26 letters, so the first letter
    // alone cannot tell them all apart.
    for (int head = 0; head < 27; ++head) {
        const std::string digits = format("%02d0719", head);
        for (int shift = 0; shift < 26; ++shift) {
            const std::string hash = DataEncryptor::toHashDigit(digits, shift, shift % 10);
            ASSERT_TRUE(hash[0] >= 'A' && hash[0] <= 'Z') << hash;
            ASSERT_EQ(DataEncryptor::fromHashDigit(hash, shift, shift % 10), digits);
        }
    }
    for (const char* digits : {"12", "270", "1a3"}) EXPECT_EQ(DataEncryptor::toHashDigit(digits, 0, 0), "");
    for (const char* hash : {"", "123", "A1x"}) EXPECT_EQ(DataEncryptor::fromHashDigit(hash, 0, 0), "");
}

}  // namespace
}  // namespace quorravel
