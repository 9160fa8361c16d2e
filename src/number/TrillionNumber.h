#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorravel {

/// The game's big number, for coins, hit points, attack and prices: 128 decimal digits, never negative.
///
/// It is a plain value that cannot go wrong: sums and products stop at the largest value, differences at zero, and a
/// negative integer or a text that is no number counts as zero.
class TrillionNumber {
public:
    static constexpr int LIMB_COUNT = 32;
    static constexpr int BASE = 10000;
    /// Groups of four digits, the least significant first.
    using Limbs = std::array<std::int32_t, LIMB_COUNT>;

    TrillionNumber() = default;
    TrillionNumber(std::int64_t value);
    explicit TrillionNumber(std::string_view digits);
    static TrillionNumber largest();

    TrillionNumber& operator=(std::int64_t value) { return *this = TrillionNumber(value); }
    TrillionNumber& operator=(std::string_view digits) { return *this = TrillionNumber(digits); }

    TrillionNumber operator+(const TrillionNumber& other) const;
    TrillionNumber operator-(const TrillionNumber& other) const;
    /// Drops the fraction. A factor that is negative or not a number gives zero.
    TrillionNumber operator*(float factor) const;
    /// A rough ratio, good enough for a bar; 0 when either side is.
    float operator/(const TrillionNumber& other) const;
    TrillionNumber& operator+=(const TrillionNumber& other) { return *this = *this + other; }
    TrillionNumber& operator-=(const TrillionNumber& other) { return *this = *this - other; }
    TrillionNumber& operator*=(float factor) { return *this = *this * factor; }

    bool operator==(const TrillionNumber&) const = default;
    std::strong_ordering operator<=>(const TrillionNumber& other) const;

    int getLargestUnitIndex() const;
    const Limbs& getValues() const { return limbs_; }
    int getValue(int index) const;
    /// The word for a limb: nothing, 万, 億, 兆...
    static const char* getUnit(int index);

    /// The value, or the largest int when it does not fit.
    int toClampedInt() const;
    /// Plain digits: the saved form.
    std::string toString() const;
    /// The highest groups that are not zero, each with its unit word: 123,456,789 reads "1億2345万".
    std::string toStringWithUnit(int groups = 2) const;

private:
    Limbs limbs_{};
};

}  // namespace quorravel
