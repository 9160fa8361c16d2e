#pragma once

#include <cstdint>

namespace quorravel {

/// Red, green, blue and alpha, 0 to 255. A node's colour ignores the alpha: it has an opacity instead.
struct Color {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr bool operator==(const Color&) const = default;

    /// Channel by channel, as when one colour tints another.
    constexpr Color operator*(Color other) const {
        const auto times = [](int x, int y) { return static_cast<std::uint8_t>((x * y + 127) / 255); };
        return {times(r, other.r), times(g, other.g), times(b, other.b), times(a, other.a)};
    }

    static const Color WHITE, BLACK, GRAY, RED, GREEN, BLUE, YELLOW, ORANGE;
};

inline constexpr Color Color::WHITE{255, 255, 255}, Color::BLACK{0, 0, 0}, Color::GRAY{166, 166, 166};
inline constexpr Color Color::RED{255, 0, 0}, Color::GREEN{0, 255, 0}, Color::BLUE{0, 0, 255};
inline constexpr Color Color::YELLOW{255, 255, 0}, Color::ORANGE{255, 127, 0};

}  // namespace quorravel
