/*
 * Composes the finished look of shapes, lights and text from the plain fills, strokes, clips and
 * layers of the canvas. Everything is painted from back to front: outline, shadow tone, main
 * colour, highlight. Text is turned into one shape first and then takes the same path as any
 * outlined shape.
 */
#include "draw/Canvas.h"

#include <algorithm>
#include <cmath>

namespace quorravel::art {

void Canvas::flat(const Shape& shape, const Brush& brush, double outline, Color ink) {
    // The outline goes underneath, so the parts of a union show no seams.
    if (outline > 0) {
        // A stroke is centred on the edge, so it is made twice as wide and the fill hides its
        // inner half: an outline of 3 needs a stroke of 6.
        stroke(shape, ink, outline * 2);
    }
    fill(shape, brush);
}

void Canvas::cord(const Shape& shape, const Brush& brush, double width, double outline) {
    stroke(shape, pal::ink, width + outline * 2);
    stroke(shape, brush, width);
}

void Canvas::paint(const Shape& shape, Color color, const Style& style) {
    if (color.a < 1) {
        // The tones lie on top of each other, so a translucent shape is painted opaque on a layer
        // and faded once. The inner call has alpha 1 and goes no deeper.
        faded(color.a, [&] { paint(shape, color.alpha(1), style); });
        return;
    }
    const Bounds bounds = shape.bounds();
    const double girth = std::min(bounds.width, bounds.height);
    // Shading grows more slowly on large shapes: a girth of 40 gives 6.4, and 90 gives 11.3 rather
    // than 14.4.
    const double depth = std::min(girth * 0.16, 5 + girth * 0.07);
    const auto shifted = [&](double amount) { return shape.moved(depth * amount * 0.55, depth * amount); };

    flat(shape, style.shade > 0 ? color.darker(0.24) : color, style.outline, style.ink);
    clipped(shape, [&] {
        // The main colour covers the shape moved to the upper left, leaving the darker base as a
        // crescent at the lower right. With no shade nothing is moved and the base has the main
        // colour already.
        clipped(shifted(-style.shade), [&] {
            fill(color);
            if (style.shine > 0) {
                faded(std::min(1.0, 0.55 * style.shine), [&] {
                    fill(shifted(0.3), color.lighter(0.85));
                    // Cutting a copy moved further away leaves a thin crescent at the upper left.
                    // The layer of `faded` keeps this from cutting into the main colour.
                    erase(shifted(0.8));
                });
            }
        });
    });
}

void Canvas::glow(double x, double y, double radius, Color color) {
    const auto share = [&](double amount) { return color.alpha(color.a * amount); };
    // The last stop is the same colour at alpha 0, so the light thins out without turning dark.
    // Alpha 0.8 falls through 0.6, 0.304 and 0.088.
    fill(circle(x, y, radius), radial({x, y}, radius, {color, share(0.75), share(0.38), share(0.11), share(0)}));
}

void Canvas::glow(const Shape& shape, double reach, Color color) {
    constexpr int rings = 10;
    faded(color.a, [&] {
        for (int ring = rings; ring > 0; --ring) {
            // Strokes go from the widest, at alpha 0.03, to the narrowest, at 0.21, and add up
            // towards the edge. The layer applies the colour's own alpha at the end.
            stroke(shape, color.alpha(0.03 + 0.02 * (rings - ring)), reach * 2 * ring / rings);
        }
        fill(shape, color.alpha(1));
    });
}

void Canvas::text(std::string_view text, double x, double y, const TextStyle& style) {
    std::vector<Shape> lines;
    double widest = 0;
    // Running up to and including the size gives empty text one line and keeps an empty line after
    // a final break.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        lines.push_back(lettering(text.substr(start, end - start), style.size, language_));
        widest = std::max(widest, lines.back().bounds().width);
        start = end + 1;
    }
    // Letters may be narrowed by a fifth before they have to lose height as well.
    const double scaleX = style.maxWidth > 0 && widest > style.maxWidth ? style.maxWidth / widest : 1;
    // Text 100 wide in a limit of 90 is narrowed to 0.9 at full height; in a limit of 60 it is 0.6
    // wide and 0.75 high.
    const double scaleY = std::min(1.0, scaleX / 0.8);
    const double pitch = style.size * style.lineHeight * scaleY;
    const double side = style.align == Align::Left ? 0.5 : style.align == Align::Right ? -0.5 : 0;

    Shape block;
    // The lines are spread evenly about `y`: three at a pitch of 40 sit at -40, 0 and +40.
    double lineY = y - pitch * static_cast<double>(lines.size() - 1) / 2;
    for (const Shape& letters : lines) {
        // All lines join one block, so every outline lies beneath every letter, even where
        // neighbours touch.
        block += letters.stretched(scaleX, scaleY).moved(x + letters.bounds().width * scaleX * side, lineY);
        lineY += pitch;
    }
    flat(block, style.color, style.outline, style.ink);
}

void Canvas::text(const Words& words, double x, double y, const TextStyle& style) {
    text(words.in(language_), x, y, style);
}

}  // namespace quorravel::art
