/*
 * Defines the colour value that the drawing code passes around, with arithmetic that can run at
 * compile time, and the named palette. Lightening, darkening and greying each pick a target colour
 * and go part of the way there with `mix`. They return a new colour and leave the old one as it
 * was.
 */
#pragma once

namespace quorravel::art {

// A colour with straight alpha; every channel runs from 0 to 1.
struct Color {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    // An amount of 0 gives this colour and 1 the other; values outside that range are not clamped.
    // Alpha is mixed too, so the shading calls pass their own alpha in the target to keep it.
    constexpr Color mix(Color other, double amount) const {
        return {r + (other.r - r) * amount, g + (other.g - g) * amount, b + (other.b - b) * amount,
                a + (other.a - a) * amount};
    }
    // Light is warm and shadow is violet, which keeps shaded colours from turning grey.
    constexpr Color lighter(double amount = 0.3) const { return mix({1, 0.99, 0.92, a}, amount); }
    constexpr Color darker(double amount = 0.3) const {
        // The target keeps a trace of the colour's own red and blue: white heads for (0.26, 0.05,
        // 0.34), and at 0.3 becomes about (0.78, 0.72, 0.80).
        return mix({r * 0.2 + 0.06, g * 0.05, b * 0.2 + 0.14, a}, amount);
    }
    constexpr Color greyed(double amount = 1) const {
        // The weights add up to 1, so white stays white and black stays black.
        const double light = r * 0.3 + g * 0.55 + b * 0.15;
        return mix({light, light, light, a}, amount);
    }
    // Replaces the alpha; a caller who wants to weaken it has to multiply by the old one.
    constexpr Color alpha(double opacity) const { return {r, g, b, opacity}; }
};

constexpr Color rgb(unsigned hex) {
    // 0xff9136 gives 1, 145 / 255 and 54 / 255, and is opaque.
    return {(hex >> 16 & 0xff) / 255.0, (hex >> 8 & 0xff) / 255.0, (hex & 0xff) / 255.0, 1};
}

// The palette that every picture of the game is mixed from.
namespace pal {
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color black = rgb(0x000000);
inline constexpr Color ink = rgb(0x2a1b33);  // Every outline.
inline constexpr Color night = rgb(0x241f47);
inline constexpr Color navy = rgb(0x323a73);
inline constexpr Color slate = rgb(0x5b6285);
inline constexpr Color stone = rgb(0x9094a8);
inline constexpr Color steel = rgb(0xcdd8e8);
inline constexpr Color white = rgb(0xffffff);
inline constexpr Color cream = rgb(0xfff4da);
inline constexpr Color sand = rgb(0xecd09a);
inline constexpr Color skin = rgb(0xffd3a8);
inline constexpr Color wood = rgb(0xc4854a);
inline constexpr Color brown = rgb(0x81502f);
inline constexpr Color wine = rgb(0x922848);
inline constexpr Color red = rgb(0xee4b4b);
inline constexpr Color orange = rgb(0xff9136);
inline constexpr Color gold = rgb(0xffc533);
inline constexpr Color yellow = rgb(0xffe966);
inline constexpr Color lime = rgb(0xaadf4f);
inline constexpr Color green = rgb(0x52bd58);
inline constexpr Color forest = rgb(0x2b7a4f);
inline constexpr Color teal = rgb(0x2cbfb0);
inline constexpr Color ice = rgb(0xc4f1ff);
inline constexpr Color sky = rgb(0x62cdfa);
inline constexpr Color blue = rgb(0x3e84ea);
inline constexpr Color plum = rgb(0x59338a);
inline constexpr Color purple = rgb(0x9d5fe0);
inline constexpr Color pink = rgb(0xff8fba);
}  // namespace pal

}  // namespace quorravel::art
