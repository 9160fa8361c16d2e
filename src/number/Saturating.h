#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

// Integer arithmetic that stops at the ends of its type, for counters that come out of a save and may hold anything.

namespace quorravel {

template <std::signed_integral Integer>
constexpr Integer saturatingAdd(Integer value, std::int64_t amount) {
    using Limits = std::numeric_limits<Integer>;
    Integer sum = 0;
    if (__builtin_add_overflow(value, amount, &sum)) return amount > 0 ? Limits::max() : Limits::min();
    return sum;
}

/// Drops the fraction. Not a number counts as 0.
inline std::int64_t wholePart(double value) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (std::isnan(value)) return 0;
    if (std::abs(value) >= 0x1p63) return value > 0 ? Limits::max() : Limits::min();
    return static_cast<std::int64_t>(value);
}

}  // namespace quorravel
