#pragma once

#include <string_view>
#include <vector>

// Pictures are measured in pixels from their top-left corner, y pointing down. Angles are degrees, clockwise.
namespace quorravel::art {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point() = default;
    // A template, so that whole numbers may stand between braces too.
    template <class X, class Y>
    constexpr Point(X px, Y py) : x(static_cast<double>(px)), y(static_cast<double>(py)) {}

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
};
using Points = std::vector<Point>;

// The point at that distance from the origin; 0 degrees is to the right and 90 is down.
Point polar(double radius, double degrees);

struct Bounds {
    double x, y, width, height;

    Point centre() const { return {x + width / 2, y + height / 2}; }
};

// An outline or a line, kept as a value so that it can be moved, mirrored and joined before it is painted.
class Shape {
public:
    struct Curve {
        Point control1, control2, end;
    };
    struct Contour {
        Point start;
        std::vector<Curve> curves;
        bool closed = false;
    };

    Shape& moveTo(Point to);
    Shape& lineTo(Point to);
    Shape& quadTo(Point control, Point to);
    Shape& curveTo(Point control1, Point control2, Point to);
    Shape& close();

    Shape moved(double dx, double dy) const;
    Shape scaled(double factor, Point about = {}) const;
    Shape stretched(double factorX, double factorY, Point about = {}) const;
    Shape rotated(double degrees, Point about = {}) const;
    Shape flipped(double axisX = 0) const;
    // The shape together with its reflection: both ears from one.
    Shape mirrored(double axisX = 0) const;
    // The hole must lie wholly inside. For any other cut, see Canvas::erase.
    Shape holed(const Shape& hole) const;
    // The union, painted with a single outline.
    Shape operator+(const Shape& other) const;
    Shape& operator+=(const Shape& other);

    Bounds bounds() const;
    const std::vector<Contour>& contours() const { return contours_; }

private:
    Point pen() const;
    Shape mapped(Point unitX, Point unitY, Point about, Point shift) const;
    Shape wound(bool clockwise) const;

    std::vector<Contour> contours_;
};

Shape circle(double x, double y, double radius);
Shape ellipse(double x, double y, double radiusX, double radiusY);
// By its top-left corner.
Shape rect(double x, double y, double width, double height, double cornerRadius = 0);
// By its centre.
Shape box(double x, double y, double width, double height, double cornerRadius = 0);
// `rounding` is how far from each corner its curve begins.
Shape polygon(const Points& corners, double rounding = 0);
// A smooth closed curve through the points.
Shape blob(const Points& through);
// The first tip points up.
Shape star(double x, double y, double outerRadius, double innerRadius, int tips = 5, double rounding = 0);
// A limb: two circles and the band between them.
Shape capsule(Point from, Point to, double radius, double endRadius = -1);
// SVG path data with the commands M L H V C S Q T Z, absolute or (in lower case) relative.
Shape path(std::string_view data);

// Open lines, for strokes.
Shape line(const Points& through);
Shape curve(const Points& through);
Shape arc(double x, double y, double radius, double fromDegrees, double toDegrees);

}  // namespace quorravel::art
