/*
 * Does decimal arithmetic on 32 limbs in base 10000, the least significant first. Sums and
 * products carry upward and turn into largest() when a carry leaves the top limb, while a
 * difference below zero is caught before any borrowing. Comparison and the text forms rely on each
 * limb staying within 0 to 9999.
 */
#include "number/TrillionNumber.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace quorravel {

namespace {

constexpr std::size_t LIMB_DIGITS = 4;

constexpr std::array<const char*, TrillionNumber::LIMB_COUNT> UNIT_WORDS{
    "",   "万", "億", "兆", "京", "垓", "抒", "穰", "溝", "澗", "正", "載", "極", "恒", "河", "沙",
    "阿", "憎", "祇", "那", "由", "多", "不", "可", "思", "議", "天", "鐚", "攀", "彝", "營", "恵"};

/// Up to this factor every step of a product fits in 64 bits. It is a power of two, so dividing by it is exact.
constexpr float WIDEST_FACTOR = 0x1p32f;

/// Single precision on purpose: prices must come out the same, digit for digit, on every device.
std::int64_t scaled(std::int32_t value, float factor) {
    return static_cast<std::int64_t>(static_cast<float>(value) * factor);
}

}  // namespace

TrillionNumber::TrillionNumber(std::int64_t value) {
    // Zero and negative values skip the loop. 64 bits hold at most 19 digits, so at most five
    // limbs are written.
    for (int i = 0; value > 0; ++i, value /= BASE) limbs_[i] = static_cast<std::int32_t>(value % BASE);
}

TrillionNumber::TrillionNumber(std::string_view digits) {
    // Cuts groups from the right: "1234567" gives limbs 4567 and 123. Digits beyond the 128th from
    // the right are ignored, and a group that does not start with a number gives 0.
    for (int i = 0; i < LIMB_COUNT && !digits.empty(); ++i) {
        const std::size_t length = std::min(digits.size(), LIMB_DIGITS);
        const std::string group(digits.substr(digits.size() - length));
        limbs_[i] = static_cast<std::int32_t>(std::max(0L, std::strtol(group.c_str(), nullptr, 10)));
        digits.remove_suffix(length);
    }
}

TrillionNumber TrillionNumber::largest() {
    TrillionNumber number;
    number.limbs_.fill(BASE - 1);
    return number;
}

TrillionNumber TrillionNumber::operator+(const TrillionNumber& other) const {
    TrillionNumber sum;
    int carry = 0;
    for (int i = 0; i < LIMB_COUNT; ++i) {
        const int total = carry + limbs_[i] + other.limbs_[i];
        sum.limbs_[i] = total % BASE;
        carry = total / BASE;
    }
    return carry > 0 ? largest() : sum;
}

TrillionNumber TrillionNumber::operator-(const TrillionNumber& other) const {
    if (*this < other) return {};
    TrillionNumber difference;
    int borrow = 0;
    for (int i = 0; i < LIMB_COUNT; ++i) {
        const int left = limbs_[i] - other.limbs_[i] - borrow;
        // 10000 − 1: limb 0 gives −1, so it borrows and becomes 9999; limb 1 gives 1 − 0 − 1 = 0.
        borrow = left < 0 ? 1 : 0;
        difference.limbs_[i] = left + borrow * BASE;
    }
    return difference;
}

TrillionNumber TrillionNumber::operator*(float factor) const {
    // Written as a negation so that NaN, which fails the comparison, ends here too.
    if (!(factor > 0) || *this == 0) return {};
    // Has to come before the split below: infinity divided stays infinite, and the recursion would
    // not end.
    if (std::isinf(factor)) return largest();
    if (factor > WIDEST_FACTOR) return *this * (factor / WIDEST_FACTOR) * WIDEST_FACTOR;

    TrillionNumber product;
    std::int64_t carry = 0;
    for (int i = 0; i < LIMB_COUNT; ++i) {
        // 15000 × 0.5: limb 0 gives 2500, plus the 5000 that half of limb 1 is worth here, so
        // 7500; limb 1 itself drops to 0.
        std::int64_t total = carry + scaled(limbs_[i], factor);
        // The fraction that the next limb's product drops belongs to this one.
        if (i + 1 < LIMB_COUNT) total += scaled(BASE * limbs_[i + 1], factor) % BASE;
        product.limbs_[i] = static_cast<std::int32_t>(total % BASE);
        carry = total / BASE;
    }
    return carry > 0 ? largest() : product;
}

float TrillionNumber::operator/(const TrillionNumber& other) const {
    // Both sides are read at the same two limbs. For 1億 / 5000万 the top is 2, and 1e8 / 5e7 gives
    // 2.
    const int top = std::max(getLargestUnitIndex(), other.getLargestUnitIndex());
    const auto topTwoLimbs = [top](const TrillionNumber& number) {
        const auto upper = static_cast<float>(1e8 * number.getValue(top));
        return static_cast<float>(upper + 1e4 * number.getValue(top - 1));
    };
    const float divisor = topTwoLimbs(other);
    return divisor == 0 ? 0 : topTwoLimbs(*this) / divisor;
}

std::strong_ordering TrillionNumber::operator<=>(const TrillionNumber& other) const {
    return std::lexicographical_compare_three_way(limbs_.rbegin(), limbs_.rend(), other.limbs_.rbegin(),
                                                  other.limbs_.rend());
}

int TrillionNumber::getLargestUnitIndex() const {
    int index = LIMB_COUNT - 1;
    while (index > 0 && limbs_[index] == 0) --index;
    return index;
}

int TrillionNumber::getValue(int index) const {
    return index >= 0 && index < LIMB_COUNT ? limbs_[index] : 0;
}

const char* TrillionNumber::getUnit(int index) {
    return index >= 0 && index < LIMB_COUNT ? UNIT_WORDS[index] : "";
}

int TrillionNumber::toClampedInt() const {
    constexpr int MOST = std::numeric_limits<int>::max();
    // The comparison leaves only values whose limbs above 2 are zero. The largest int just fits:
    // (21 × 10000 + 4748) × 10000 + 3647 = 2147483647.
    return *this > MOST ? MOST : (limbs_[2] * BASE + limbs_[1]) * BASE + limbs_[0];
}

std::string TrillionNumber::toString() const {
    int index = getLargestUnitIndex();
    std::string text = std::to_string(limbs_[index]);
    // The leading 1 keeps the group's zeros, and is cut off again.
    while (--index >= 0) text += std::to_string(BASE + limbs_[index]).substr(1);
    return text;
}

std::string TrillionNumber::toStringWithUnit(int groups) const {
    std::string text;
    for (int index = getLargestUnitIndex(); index >= 0 && groups > 0; --index) {
        // A zero limb uses up no group: 100000005 reads "1億5".
        if (limbs_[index] == 0) continue;
        text += std::to_string(limbs_[index]) + UNIT_WORDS[index];
        --groups;
    }
    return text.empty() ? "0" : text;
}

}  // namespace quorravel
