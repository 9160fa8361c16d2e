/*
 * Reads SVG path data in one pass and replays it as calls on a Shape. The read loop finds the
 * command, explicit or repeated, fixes the origin its coordinates count from, and lets follow()
 * take the numbers that the command needs. pen_ and control_ carry the end point and the last
 * control point from one command to the next.
 */
#include "draw/Shape.h"

#include <cctype>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace quorravel::art {
namespace {

// Turns SVG path data into a shape, one command at a time.
class PathReader {
public:
    explicit PathReader(std::string_view data) : data_(data), cursor_(data_.c_str()) {}

    Shape read() {
        char command = 0;
        while (skipSeparators()) {
            if (std::isalpha(static_cast<unsigned char>(*cursor_)) != 0) {
                command = *cursor_++;
            } else if (command == 'M' || command == 'm') {
                // Numbers without a new letter repeat the last command, except that further pairs
                // after a move are lines: in "m10 10 5 0" the second pair is a relative line to
                // (15, 10).
                command = command == 'M' ? 'L' : 'l';
            } else if (command == 'Z' || command == 'z') {
                fail();
            }
            if (shape_.contours().empty() && command != 'M' && command != 'm') {
                fail();
            }
            // Fixed before any number is read, so all points of a relative curve count from where
            // the curve starts.
            origin_ = std::islower(command) != 0 ? pen_ : Point{};
            follow(static_cast<char>(std::toupper(command)));
        }
        return shape_;
    }

private:
    void follow(char command) {
        // The last control point mirrored through the pen, for S and T: pen (10, 0) and control
        // (8, 3) give (12, -3). After a straight line the two are equal, so this is the pen
        // itself.
        const Point reflected = pen_ * 2 - control_;
        switch (command) {
            case 'M': shape_.moveTo(control_ = pen_ = point()); break;
            case 'L': shape_.lineTo(control_ = pen_ = point()); break;
            case 'H': shape_.lineTo(control_ = pen_ = {origin_.x + number(), pen_.y}); break;
            case 'V': shape_.lineTo(control_ = pen_ = {pen_.x, origin_.y + number()}); break;
            case 'C':
            case 'S': {
                const Point first = command == 'C' ? point() : reflected;
                control_ = point();
                shape_.curveTo(first, control_, pen_ = point());
                break;
            }
            case 'Q':
            case 'T':
                control_ = command == 'Q' ? point() : reflected;
                shape_.quadTo(control_, pen_ = point());
                break;
            case 'Z': control_ = pen_ = shape_.close().contours().back().start; break;
            default: fail();
        }
    }

    bool skipSeparators() {
        while (*cursor_ == ',' || std::isspace(static_cast<unsigned char>(*cursor_)) != 0) {
            ++cursor_;
        }
        return *cursor_ != '\0';
    }

    double number() {
        skipSeparators();
        char* end = nullptr;
        const double value = std::strtod(cursor_, &end);
        if (end == cursor_) {
            fail();
        }
        cursor_ = end;
        return value;
    }

    // The inner braces guarantee that x is read before y.
    Point point() { return origin_ + Point{number(), number()}; }

    [[noreturn]] void fail() const {
        throw std::runtime_error("bad path data before \"" + std::string(cursor_) + "\" in \"" + data_ + '"');
    }

    // Must be declared before cursor_, which points into it. The copy also supplies the
    // terminating zero that strtod needs and a string_view may lack.
    std::string data_;
    const char* cursor_;
    Shape shape_;
    Point pen_, control_, origin_;
};

}  // namespace

Shape path(std::string_view data) {
    return PathReader(data).read();
}

}  // namespace quorravel::art
