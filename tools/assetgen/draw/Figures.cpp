/*
 * Builds the basic figures as contours of lines and cubic curves. Circles, rounded rectangles and
 * capsules are put together from arcs, blobs and curves come from one spline, and stars are
 * polygons with computed corners. Angles are in degrees and, with y running down, grow clockwise
 * from the right.
 */
#include "draw/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace quorravel::art {
namespace {

double length(Point vector) {
    return std::hypot(vector.x, vector.y);
}

void addArc(Shape& shape, Point centre, double radius, double from, double to) {
    // A cubic follows a circle closely up to a quarter turn, so longer arcs are split: 360 degrees
    // make four pieces, 100 make two of 50.
    const int pieces = std::max(1, static_cast<int>(std::ceil(std::abs(to - from) / 90)));
    const double step = (to - from) / pieces;
    // The handle length for an arc is 4/3 of the radius times the tangent of a quarter of its
    // angle, and dividing by 720 takes that quarter while converting to radians. A quarter turn
    // gives about 0.552 of the radius. A negative step turns the handles round with it.
    const double handle = radius * 4 / 3 * std::tan(step * std::numbers::pi / 720);
    // Starts the contour, or joins this arc to the previous one with a straight edge; rectangles
    // and capsules get their sides this way.
    shape.lineTo(centre + polar(radius, from));
    for (int piece = 0; piece < pieces; ++piece) {
        const double angle = from + piece * step;
        const Point end = centre + polar(radius, angle + step);
        shape.curveTo(centre + polar(radius, angle) + polar(handle, angle + 90), end - polar(handle, angle + step + 90),
                      end);
    }
}

Shape spline(const Points& points, bool closed) {
    const int count = static_cast<int>(points.size());
    const auto at = [&](int index) {
        // A closed spline wraps round, while an open one repeats its end points as their own
        // neighbours. Needs at least one point.
        return points[closed ? (index + count) % count : std::clamp(index, 0, count - 1)];
    };
    Shape shape;
    shape.moveTo(at(0));
    for (int i = 0; i < (closed ? count : count - 1); ++i) {
        // Each handle is a sixth of the way between the neighbours of its point, so the curve
        // passes through all points without a kink. For an open curve through (0, 0), (30, 0) and
        // (60, 30) the first handles are (5, 0) and (20, -5).
        shape.curveTo(at(i) + (at(i + 1) - at(i - 1)) * (1.0 / 6), at(i + 1) - (at(i + 2) - at(i)) * (1.0 / 6),
                      at(i + 1));
    }
    return closed ? shape.close() : shape;
}

}  // namespace

Shape arc(double x, double y, double radius, double fromDegrees, double toDegrees) {
    Shape shape;
    addArc(shape, {x, y}, radius, fromDegrees, toDegrees);
    return shape;
}

Shape circle(double x, double y, double radius) {
    return arc(x, y, radius, 0, 360).close();
}

Shape ellipse(double x, double y, double radiusX, double radiusY) {
    return circle(x, y, 1).stretched(radiusX, radiusY, {x, y});
}

Shape rect(double x, double y, double width, double height, double cornerRadius) {
    // Corners cannot take more than half the shorter side: 40 by 20 with radius 15 gets 10, which
    // makes round ends.
    const double r = std::min({cornerRadius, width / 2, height / 2});
    if (r <= 0) {
        return polygon({{x, y}, {x + width, y}, {x + width, y + height}, {x, y + height}});
    }
    Shape shape;
    addArc(shape, {x + r, y + r}, r, 180, 270);
    addArc(shape, {x + width - r, y + r}, r, 270, 360);
    addArc(shape, {x + width - r, y + height - r}, r, 0, 90);
    addArc(shape, {x + r, y + height - r}, r, 90, 180);
    return shape.close();
}

Shape box(double x, double y, double width, double height, double cornerRadius) {
    return rect(x - width / 2, y - height / 2, width, height, cornerRadius);
}

Shape polygon(const Points& corners, double rounding) {
    if (rounding <= 0) {
        return line(corners).close();
    }
    Shape shape;
    const std::size_t count = corners.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Point corner = corners[i];
        const auto towards = [&](Point neighbour) {
            // The cut lies `rounding` along the edge but not past its middle, so cuts from both
            // ends cannot cross: an edge of 10 with rounding 8 is cut at 5. If two corners
            // coincide, the cut is the corner itself.
            return corner + (neighbour - corner) * std::min(0.5, rounding / length(neighbour - corner));
        };
        shape.lineTo(towards(corners[(i + count - 1) % count])).quadTo(corner, towards(corners[(i + 1) % count]));
    }
    return shape.close();
}

Shape blob(const Points& through) {
    return spline(through, true);
}

Shape curve(const Points& through) {
    return spline(through, false);
}

Shape star(double x, double y, double outerRadius, double innerRadius, int tips, double rounding) {
    Points corners;
    for (int i = 0; i < tips * 2; ++i) {
        // Even corners are tips, and the first points straight up. Five tips put a corner every 36
        // degrees.
        corners.push_back(Point{x, y} + polar(i % 2 == 0 ? outerRadius : innerRadius, i * 180.0 / tips - 90));
    }
    return polygon(corners, rounding);
}

Shape capsule(Point from, Point to, double radius, double endRadius) {
    if (endRadius < 0) {
        endRadius = radius;
    }
    constexpr double degreesPerRadian = 180 / std::numbers::pi;
    const Point axis = to - from;
    const double heading = std::atan2(axis.y, axis.x) * degreesPerRadian;
    // The sides touch both circles where the angle to the axis has this cosine: radii 20 and 10 at
    // distance 20 give 0.5, so 60 degrees. Equal radii give 90 and parallel sides. The limits
    // cover one circle inside the other, and the tiny minimum covers equal end points.
    const double taper = std::clamp((radius - endRadius) / std::max(length(axis), 1e-6), -1.0, 1.0);
    const double spread = std::acos(taper) * degreesPerRadian;
    Shape shape;
    // Goes round the back of the first circle and stops where the second arc's side begins; the
    // joining line and the closing one are the two sides.
    addArc(shape, from, radius, heading + spread, heading + 360 - spread);
    addArc(shape, to, endRadius, heading - spread, heading + spread);
    return shape.close();
}

Shape line(const Points& through) {
    Shape shape;
    for (Point point : through) {
        shape.lineTo(point);
    }
    return shape;
}

}  // namespace quorravel::art
