/*
 * Builds outlines from cubic curves and computes transformed, joined and cut copies of them. Lines
 * and quadratic curves become cubics on entry, so the later steps handle one kind of segment.
 * Moving, scaling, rotating and flipping go through mapped(), while joining and cutting go through
 * wound(), which sets the direction of the contours and so decides what is filled.
 */
#include "draw/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorravel::art {
namespace {

// A polygon close enough to the contour to measure it by.
Points flatten(const Shape::Contour& contour) {
    constexpr int steps = 8;
    Points points{contour.start};
    for (const auto& [control1, control2, end] : contour.curves) {
        const Point start = points.back();
        for (int step = 1; step <= steps; ++step) {
            const double t = static_cast<double>(step) / steps;
            const double u = 1 - t;
            points.push_back(start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                             end * (t * t * t));
        }
    }
    return points;
}

}  // namespace

Point polar(double radius, double degrees) {
    const double radians = degrees * std::numbers::pi / 180;
    return {radius * std::cos(radians), radius * std::sin(radians)};
}

// Needs at least one contour, as do quadTo(), curveTo() and close(). lineTo() falls back to
// moveTo() on an empty shape.
Point Shape::pen() const {
    const Contour& contour = contours_.back();
    return contour.curves.empty() ? contour.start : contour.curves.back().end;
}

Shape& Shape::moveTo(Point to) {
    contours_.push_back({to});
    return *this;
}

Shape& Shape::lineTo(Point to) {
    return contours_.empty() ? moveTo(to) : curveTo(pen(), to, to);
}

Shape& Shape::quadTo(Point control, Point to) {
    // The equal cubic has its controls two thirds of the way to the quadratic one: from (0, 0) by
    // (3, 3) to (6, 0) they are (2, 2) and (4, 2).
    return curveTo(pen() + (control - pen()) * (2.0 / 3), to + (control - to) * (2.0 / 3), to);
}

Shape& Shape::curveTo(Point control1, Point control2, Point to) {
    contours_.back().curves.push_back({control1, control2, to});
    return *this;
}

Shape& Shape::close() {
    contours_.back().closed = true;
    return *this;
}

// unitX and unitY are where a step of one along each axis ends up, and about is the point that
// stays put before shift is added. Mapping the control points is enough, since an affine map of a
// Bézier curve is the curve of the mapped points.
Shape Shape::mapped(Point unitX, Point unitY, Point about, Point shift) const {
    const auto map = [&](Point point) {
        return unitX * (point.x - about.x) + unitY * (point.y - about.y) + about + shift;
    };
    Shape result = *this;
    for (Contour& contour : result.contours_) {
        contour.start = map(contour.start);
        for (Curve& curve : contour.curves) {
            curve = {map(curve.control1), map(curve.control2), map(curve.end)};
        }
    }
    return result;
}

Shape Shape::moved(double dx, double dy) const {
    return mapped({1, 0}, {0, 1}, {}, {dx, dy});
}

Shape Shape::scaled(double factor, Point about) const {
    return stretched(factor, factor, about);
}

Shape Shape::stretched(double factorX, double factorY, Point about) const {
    return mapped({factorX, 0}, {0, factorY}, about, {});
}

Shape Shape::rotated(double degrees, Point about) const {
    return mapped(polar(1, degrees), polar(1, degrees + 90), about, {});
}

Shape Shape::flipped(double axisX) const {
    return stretched(-1, 1, {axisX, 0});
}

Shape Shape::mirrored(double axisX) const {
    // The reflection runs the other way round, and operator+ turns it back so that an overlap does
    // not cancel.
    return *this + flipped(axisX);
}

// Shapes are filled by winding number: outlines that run the same way add up, and opposite ones cancel.
Shape Shape::wound(bool clockwise) const {
    double area = 0;
    for (const Contour& contour : contours_) {
        const Points points = flatten(contour);
        Point previous = points.back();
        for (Point point : points) {
            // Adds up to twice the signed area, positive for clockwise since y points down: the
            // square (0, 0), (1, 0), (1, 1), (0, 1) gives 2. One sum for all contours means the
            // shape is turned as a whole, so existing holes stay holes.
            area += previous.x * point.y - point.x * previous.y;
            previous = point;
        }
    }
    if ((area >= 0) == clockwise) {
        return *this;
    }
    Shape reversed = *this;
    for (Contour& contour : reversed.contours_) {
        for (Curve& curve : contour.curves) {
            std::swap(curve.control1, curve.control2);
            // Passes the start along the chain: start A with ends B, C becomes start C with ends
            // A, B, and the reversal below puts the ends in the order B, A.
            std::swap(curve.end, contour.start);
        }
        std::reverse(contour.curves.begin(), contour.curves.end());
    }
    return reversed;
}

Shape Shape::holed(const Shape& hole) const {
    Shape result = wound(true);
    const Shape cut = hole.wound(false);
    result.contours_.insert(result.contours_.end(), cut.contours_.begin(), cut.contours_.end());
    return result;
}

Shape Shape::operator+(const Shape& other) const {
    Shape result = wound(true);
    const Shape added = other.wound(true);
    result.contours_.insert(result.contours_.end(), added.contours_.begin(), added.contours_.end());
    return result;
}

Shape& Shape::operator+=(const Shape& other) {
    return *this = *this + other;
}

Bounds Shape::bounds() const {
    if (contours_.empty()) {
        return {};
    }
    Point low = contours_.front().start;
    Point high = low;
    for (const Contour& contour : contours_) {
        for (Point point : flatten(contour)) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace quorravel::art
