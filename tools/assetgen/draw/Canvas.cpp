/*
 * Draws on a cairo image through one context that all calls share. Filling and stroking trace the
 * shape into the context's path, set the brush as its source and then use the path up. Calls that
 * take a drawing run it at once, between saving and restoring the state or on a layer that is laid
 * back afterwards, which is what limits their effect and lets them nest.
 */
#include "draw/Canvas.h"

#include <cairo.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace quorravel::art {
namespace {

using Pattern = std::unique_ptr<cairo_pattern_t, decltype(&cairo_pattern_destroy)>;

// Puts the transform, clip and operator back when it goes out of scope.
class SavedState {
public:
    // Saving and restoring must pair up, so the destructor restores even when a drawing throws.
    explicit SavedState(cairo_t* cr) : cr_(cr) { cairo_save(cr_); }
    SavedState(const SavedState&) = delete;
    ~SavedState() { cairo_restore(cr_); }

private:
    cairo_t* cr_;
};

// Draws on a layer of its own and returns the layer.
Pattern record(cairo_t* cr, const Canvas::Drawing& drawing) {
    // Opening a group also saves the state and popping it restores it, so an operator set inside
    // the drawing ends with the layer.
    cairo_push_group(cr);
    drawing();
    return {cairo_pop_group(cr), cairo_pattern_destroy};
}

void show(cairo_t* cr, const Pattern& layer, double opacity = 1) {
    cairo_set_source(cr, layer.get());
    cairo_paint_with_alpha(cr, opacity);
}

}  // namespace

Brush linear(Point from, Point to, std::vector<Color> colors) {
    // A brush cannot be made without a colour; this one is replaced on the next line.
    Brush brush = pal::clear;
    brush.colors = std::move(colors);
    brush.kind = Brush::Kind::Linear;
    brush.from = from;
    brush.to = to;
    return brush;
}

Brush radial(Point centre, double radius, std::vector<Color> colors) {
    // The radius is kept as the horizontal distance between the two points, where `use` reads it
    // back: centre (50, 50) and radius 20 store (70, 50).
    Brush brush = linear(centre, centre + Point{radius, 0}, std::move(colors));
    brush.kind = Brush::Kind::Radial;
    return brush;
}

Canvas::Canvas(int width, int height, Language language) : width_(width), height_(height), language_(language) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    context_.reset(cairo_create(surface), cairo_destroy);
    // This gives up our own reference; the context holds another and keeps the surface alive.
    cairo_surface_destroy(surface);
    cairo_set_line_join(cr(), CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr(), CAIRO_LINE_CAP_ROUND);
}

// Adds to the current path, which the fill, stroke or clip that follows clears. Open contours stay
// open, so a stroke gives them two ends.
void Canvas::trace(const Shape& shape) {
    for (const Shape::Contour& contour : shape.contours()) {
        cairo_move_to(cr(), contour.start.x, contour.start.y);
        for (const auto& [first, second, end] : contour.curves) {
            cairo_curve_to(cr(), first.x, first.y, second.x, second.y, end.x, end.y);
        }
        if (contour.closed) {
            cairo_close_path(cr());
        }
    }
}

void Canvas::use(const Brush& brush) {
    const auto& [colors, kind, from, to] = brush;
    if (kind == Brush::Kind::Flat) {
        cairo_set_source_rgba(cr(), colors[0].r, colors[0].g, colors[0].b, colors[0].a);
        return;
    }
    const Pattern gradient(kind == Brush::Kind::Linear
                               ? cairo_pattern_create_linear(from.x, from.y, to.x, to.y)
                               : cairo_pattern_create_radial(from.x, from.y, 0, from.x, from.y, to.x - from.x),
                           cairo_pattern_destroy);
    double stop = 0;
    for (const auto& [r, g, b, a] : colors) {
        // Three colours land at 0, 0.5 and 1. A gradient needs at least two, since the position is
        // divided by their number less one.
        cairo_pattern_add_color_stop_rgba(gradient.get(), stop++ / static_cast<double>(colors.size() - 1), r, g, b, a);
    }
    cairo_set_source(cr(), gradient.get());
}

void Canvas::fill(const Shape& shape, const Brush& brush) {
    trace(shape);
    use(brush);
    cairo_fill(cr());
}

void Canvas::fill(const Brush& brush) {
    use(brush);
    cairo_paint(cr());
}

void Canvas::stroke(const Shape& shape, const Brush& brush, double width) {
    trace(shape);
    use(brush);
    cairo_set_line_width(cr(), width);
    cairo_stroke(cr());
}

void Canvas::erase(const Shape& shape) {
    const SavedState saved(cr());
    // This operator removes what is there by the source's alpha, so the colour is irrelevant but
    // it must be opaque.
    cairo_set_operator(cr(), CAIRO_OPERATOR_DEST_OUT);
    fill(shape, pal::black);
}

void Canvas::at(double x, double y, const Drawing& drawing) {
    at(x, y, 1, 0, drawing);
}

void Canvas::at(double x, double y, double scale, const Drawing& drawing) {
    at(x, y, scale, 0, drawing);
}

void Canvas::at(double x, double y, double scale, double degrees, const Drawing& drawing) {
    // A scale of zero cannot be inverted, and cairo would put the whole context into an error
    // state; a drawing of no size shows nothing anyway.
    if (scale == 0) {
        return;
    }
    const SavedState saved(cr());
    // A point is turned first, then scaled, then moved, the reverse of the order of these calls.
    cairo_translate(cr(), x, y);
    cairo_scale(cr(), scale, scale);
    cairo_rotate(cr(), degrees * std::numbers::pi / 180);
    drawing();
}

void Canvas::stretched(double factorX, double factorY, Point about, const Drawing& drawing) {
    if (factorX == 0 || factorY == 0) {
        return;
    }
    // Moving `about` to the origin and back keeps it in place: with factor 2 about x = 10, 15 goes
    // to 20.
    at(about.x, about.y, [&] {
        cairo_scale(cr(), factorX, factorY);
        at(-about.x, -about.y, drawing);
    });
}

void Canvas::rotated(double degrees, Point about, const Drawing& drawing) {
    at(about.x, about.y, 1, degrees, [&] { at(-about.x, -about.y, drawing); });
}

void Canvas::mirrored(double axisX, const Drawing& drawing) {
    drawing();
    // Reflects x to 2 * axisX - x: with the axis at 45, 33 goes to 57.
    stretched(-1, 1, {axisX, 0}, drawing);
}

void Canvas::clipped(const Shape& shape, const Drawing& drawing) {
    const SavedState saved(cr());
    trace(shape);
    cairo_clip(cr());
    drawing();
}

void Canvas::faded(double opacity, const Drawing& drawing) {
    // Fading the finished layer, not each stroke, keeps overlapping parts from showing through one
    // another.
    show(cr(), record(cr(), drawing), opacity);
}

void Canvas::tinted(const Brush& wash, const Drawing& drawing) {
    faded(1, [&] {
        drawing();
        // Paints only where the layer has pixels and keeps their alpha. Without the layer the wash
        // would also colour whatever was on the canvas before.
        cairo_set_operator(cr(), CAIRO_OPERATOR_ATOP);
        fill(wash);
    });
}

void Canvas::greyed(const Drawing& drawing) {
    const Pattern layer = record(cr(), drawing);
    faded(1, [&] {
        show(cr(), layer);
        cairo_set_operator(cr(), CAIRO_OPERATOR_HSL_SATURATION);
        // Black has no saturation, so the layer loses its own but keeps its lightness. Painting
        // through the layer as a mask keeps empty pixels from turning black.
        use(pal::black);
        cairo_mask(cr(), layer.get());
    });
}

void Canvas::outlined(double width, Color color, const Drawing& drawing) {
    const Pattern layer = record(cr(), drawing);
    faded(color.a, [&] {
        // The border is stamped opaque and faded as a whole, or the overlaps of the 18 stamps
        // would show when the colour is translucent.
        use(color.alpha(1));
        for (int degrees = 0; degrees < 360; degrees += 20) {
            const Point offset = polar(width, degrees);
            at(offset.x, offset.y, [&] { cairo_mask(cr(), layer.get()); });
        }
    });
    // The drawing goes on last, since the stamps also cover its inside.
    show(cr(), layer);
}

void Canvas::inLanguage(Language language, const Drawing& drawing) {
    const Language before = std::exchange(language_, language);
    drawing();
    language_ = before;
}

void Canvas::draw(const Canvas& picture, double x, double y) {
    cairo_set_source_surface(cr(), cairo_get_target(picture.cr()), x, y);
    cairo_paint(cr());
}

void Canvas::drawExtruded(const Canvas& picture, int x, int y, int margin) {
    cairo_set_source_surface(cr(), cairo_get_target(picture.cr()), x, y);
    // Beyond its edges the picture repeats its border pixels, which fill the wider rectangle: 90
    // pixels with a margin of 2 cover 94.
    cairo_pattern_set_extend(cairo_get_source(cr()), CAIRO_EXTEND_PAD);
    cairo_rectangle(cr(), x - margin, y - margin, picture.width() + 2 * margin, picture.height() + 2 * margin);
    cairo_fill(cr());
}

void Canvas::writePng(const std::string& file) const {
    // Cairo keeps its first error and ignores later calls, so this one check covers all the
    // drawing done before.
    cairo_status_t status = cairo_status(cr());
    if (status == CAIRO_STATUS_SUCCESS) {
        status = cairo_surface_write_to_png(cairo_get_target(cr()), file.c_str());
    }
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error(file + ": " + cairo_status_to_string(status));
    }
}

}  // namespace quorravel::art
