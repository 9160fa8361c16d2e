/*
 * Checks a decimal number without a sign that holds up to 128 digits in groups of four, each from
 * 0 to 9999, with the lowest group at index 0. The tests go from reading and printing to sums,
 * differences, products with a float, comparisons and ratios, mostly comparing digit strings so
 * that a lost carry or zero shows. Throughout, a result beyond either end stops there, at 0 or at
 * 128 nines, and a negative integer counts as 0.
 */
#include "number/TrillionNumber.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quorravel {
namespace {

const std::string NINES(128, '9');

// 127 is the highest power that fits, since it already takes 128 digits.
TrillionNumber tenToThe(int power) {
    return TrillionNumber("1" + std::string(power, '0'));
}

TEST(TrillionNumber, ReadsAndWritesPlainDigits) {
    // 100000002 is made of the groups 1, 0 and 2, so every group below the top one must be printed
    // with its leading zeros.
    const std::pair<std::string, std::string> cases[]{
        {"", "0"},           {"00012", "12"}, {"letters", "0"}, {"10000", "10000"}, {"100000002", "100000002"},
        {"7" + NINES, NINES}};
    for (const auto& [text, expected] : cases) EXPECT_EQ(TrillionNumber(text).toString(), expected) << text;
    EXPECT_EQ(TrillionNumber(-5).toString(), "0");
    EXPECT_EQ(TrillionNumber(std::numeric_limits<std::int64_t>::max()).toString(), "9223372036854775807");
}

// Asks only that the groups stay in range, not which value comes out of such text.
TEST(TrillionNumber, NoTextPutsALimbOutOfRange) {
    for (const char* text : {"-123", "1-999", "-999-999", "+-1 1e99", "12\xff\xfe"}) {
        const TrillionNumber number(text);
        EXPECT_GE(std::ranges::min(number.getValues()), 0) << text;
        EXPECT_LE(std::ranges::max(number.getValues()), 9999) << text;
    }
}

TEST(TrillionNumber, ShowsItsTwoHighestGroupsWithUnitWords) {
    // Groups below the second are cut, not rounded: 123456789 is 1, 2345 and 6789, and the 6789 is
    // dropped. A group of zero is left out, so 100000005 has no 万.
    const std::pair<std::int64_t, const char*> cases[]{
        {0, "0"}, {9999, "9999"}, {10000, "1万"}, {100000000, "1億"}, {100000005, "1億5"}, {123456789, "1億2345万"}};
    for (const auto& [value, expected] : cases) EXPECT_EQ(TrillionNumber(value).toStringWithUnit(2), expected);
    EXPECT_EQ(TrillionNumber::largest().toStringWithUnit(2), "9999恵9999營");
}

TEST(TrillionNumber, SumsCarryAndStopAtTheTopWithoutTouchingTheirOperands) {
    EXPECT_EQ((TrillionNumber(99999999) + 1).toString(), "100000000");
    EXPECT_EQ((TrillionNumber(7) + -5).toString(), "7");

    // This ends in 9996. Adding 10 would go 7 past the top, so the sum stops at the nines while
    // the operand keeps its 9996.
    TrillionNumber almost = TrillionNumber::largest() - 3;
    EXPECT_EQ((almost + 10).toString(), NINES);
    EXPECT_EQ(almost.getValue(0), 9996);
}

TEST(TrillionNumber, DifferencesBorrowAndStopAtZero) {
    // The borrow has to pass through a group of zero to reach the 1 at the top.
    EXPECT_EQ((TrillionNumber(100000000) - 1).toString(), "99999999");
    EXPECT_EQ((TrillionNumber(5) - 7).toString(), "0");
    EXPECT_EQ((TrillionNumber(7) - -5).toString(), "7");
}

// Fractions are cut off: 12345 × 0.05 is 617.25 and gives 617, and 9999 × 1.5 is 14998.5 and gives
// 14998.
TEST(TrillionNumber, ProductsFollowSinglePrecisionDigitForDigit) {
    const struct {
        std::int64_t value;
        float factor;
        const char* expected;
    } cases[]{{12345, 0.05f, "617"},
              {1000000, 1.5f, "1500000"},
              {999, 0.1f, "99"},
              {9999, 1.5f, "14998"},
              // 299,970,000 is no float: the nearest is 16 less, and leaves 9984 behind.
              {99990000, 3, "299979984"}};
    for (const auto& [value, factor, expected] : cases) {
        EXPECT_EQ((TrillionNumber(value) * factor).toString(), expected) << value << " × " << factor;
    }
}

TEST(TrillionNumber, AnyFactorGivesASensibleProduct) {
    constexpr float ENDLESS = std::numeric_limits<float>::infinity();
    // A power of two is exact as a float, so every digit of the product can be checked.
    EXPECT_EQ((TrillionNumber(1) * 0x1p100f).toString(), "1267650600228229401496703205376");
    EXPECT_EQ((TrillionNumber(50000) * 0x1p20f).toString(), "52428800000");
    EXPECT_EQ((tenToThe(127) * 9).toString(), "9" + std::string(127, '0'));
    for (const float factor : {10.0f, 1e30f, ENDLESS}) EXPECT_EQ((tenToThe(127) * factor).toString(), NINES) << factor;
    for (const float factor : {0.0f, -2.0f, -ENDLESS, std::nanf("")}) EXPECT_TRUE(tenToThe(9) * factor == 0) << factor;
    // In plain float arithmetic zero times infinity is NaN; here zero wins.
    EXPECT_TRUE(TrillionNumber() * ENDLESS == 0);
}

TEST(TrillionNumber, ComparesFromTheTop) {
    EXPECT_TRUE(TrillionNumber(20000) > 19999);
    // The smaller number has 9999 in all its lower groups where the larger has 0, so only the
    // highest group gives the right answer.
    EXPECT_TRUE(tenToThe(100) > tenToThe(100) - 1);
    EXPECT_FALSE(TrillionNumber() > -5);
}

TEST(TrillionNumber, RatioIsGoodEnoughForABar) {
    EXPECT_NEAR(TrillionNumber(1) / 3, 0.3333f, 0.0001f);
    // Both numbers are far beyond the largest float, about 3.4e38, so converting each one before
    // dividing would not give 0.5.
    EXPECT_FLOAT_EQ(tenToThe(99) * 5 / tenToThe(100), 0.5f);
    EXPECT_EQ(TrillionNumber(5) / 0, 0);
    EXPECT_EQ(TrillionNumber(0) / 5, 0);
}

}  // namespace
}  // namespace quorravel
