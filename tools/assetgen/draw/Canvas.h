#pragma once

#include "draw/Color.h"
#include "draw/Lettering.h"
#include "draw/Shape.h"

#include <functional>
#include <memory>
#include <string>

struct _cairo;

namespace quorravel::art {

// What a shape is filled with: a colour, or a gradient through evenly spaced colours.
struct Brush {
    enum class Kind { Flat, Linear, Radial };

    Brush(Color color) : colors{color} {}

    std::vector<Color> colors;
    Kind kind = Kind::Flat;
    Point from, to;
};
Brush linear(Point from, Point to, std::vector<Color> colors);
Brush radial(Point centre, double radius, std::vector<Color> colors);

// The house style's dials, for example `{.outline = 2, .shine = 0}`.
struct Style {
    double outline = 3;  // Its width, outside the shape.
    double shade = 1;    // How deep the shadow reaches in from the lower right; 0 for none.
    double shine = 1;    // How strong the highlight at the upper left is; 0 for none.
    Color ink = pal::ink;
};

enum class Align { Left, Centre, Right };

struct TextStyle {
    double size = 28;
    Brush color = pal::white;
    double outline = 3;
    double maxWidth = 0;  // Longer text is narrowed and shrunk to fit; 0 for no limit.
    Align align = Align::Centre;
    Color ink = pal::ink;
    double lineHeight = 1.3;
};

// One picture being drawn. Calls that take a `Drawing` apply to whatever it draws, and to nothing after it.
class Canvas {
public:
    using Drawing = std::function<void()>;

    Canvas(int width, int height, Language language = Language::JP);

    int width() const { return width_; }
    int height() const { return height_; }
    Point centre() const { return {width_ / 2.0, height_ / 2.0}; }
    Language language() const { return language_; }

    // The house style in one call: dark outline, two-tone shading and a highlight.
    void paint(const Shape& shape, Color color, const Style& style = {});
    // An outline and a plain fill.
    void flat(const Shape& shape, const Brush& brush, double outline = 3, Color ink = pal::ink);
    // A thick line with an outline: a tail, a rope, a handle.
    void cord(const Shape& shape, const Brush& brush, double width, double outline = 3);
    void fill(const Shape& shape, const Brush& brush);
    void fill(const Brush& brush);
    void stroke(const Shape& shape, const Brush& brush = pal::ink, double width = 3);
    // A soft round light.
    void glow(double x, double y, double radius, Color color);
    // A soft light (or shadow) that spreads from the shape's edge.
    void glow(const Shape& shape, double reach, Color color);
    // Makes the shape transparent again, within the innermost faded, tinted, greyed or outlined drawing.
    void erase(const Shape& shape);

    // `y` is the middle of the text, which may have several lines.
    void text(std::string_view text, double x, double y, const TextStyle& style = {});
    void text(const Words& words, double x, double y, const TextStyle& style = {});

    // Draws with the origin moved to (x, y), then scaled and turned.
    void at(double x, double y, const Drawing& drawing);
    void at(double x, double y, double scale, const Drawing& drawing);
    void at(double x, double y, double scale, double degrees, const Drawing& drawing);
    void stretched(double factorX, double factorY, Point about, const Drawing& drawing);
    void rotated(double degrees, Point about, const Drawing& drawing);
    // Draws twice, the second time reflected.
    void mirrored(double axisX, const Drawing& drawing);
    void clipped(const Shape& shape, const Drawing& drawing);
    void faded(double opacity, const Drawing& drawing);
    // Washes the drawing with a colour, as strongly as its alpha says: 1 leaves a silhouette.
    void tinted(const Brush& wash, const Drawing& drawing);
    void greyed(const Drawing& drawing);
    // One border round the whole drawing, like a sticker's.
    void outlined(double width, Color color, const Drawing& drawing);
    // Writes another language's text in that language's font.
    void inLanguage(Language language, const Drawing& drawing);

    // Lays another canvas on this one, its top-left corner at (x, y).
    void draw(const Canvas& picture, double x, double y);
    // The same, with the picture's edge pixels repeated `margin` times all round.
    void drawExtruded(const Canvas& picture, int x, int y, int margin);
    void writePng(const std::string& file) const;

private:
    _cairo* cr() const { return context_.get(); }
    void trace(const Shape& shape);
    void use(const Brush& brush);

    std::shared_ptr<_cairo> context_;
    int width_;
    int height_;
    Language language_;
};

}  // namespace quorravel::art
