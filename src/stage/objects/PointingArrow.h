#pragma once

#include <array>
#include <vector>

#include "engine/scene/Node.h"

namespace quorravel {

/// Where the aiming guide puts its dots between two points: wherever the line's longer coordinate is a multiple of 40.
/// They are counted on the board rather than from the start, so they stand still while the line swings.
std::vector<Vec2> dotsBetween(Vec2 from, Vec2 to);

/// The aiming guide: a row of dots from the throw's start to its first rebound, and another on to the second.
class PointingArrow : public Node {
public:
    enum class Row { First, Second };

    void setup();

    void setStartingPoint(Vec2 point) { start_ = point; }
    /// Each draws the row that ends there.
    void setFirstReboundPoint(Vec2 point);
    void setSecondReboundPoint(Vec2 point);
    void drawLine(Vec2 from, Vec2 to, Row row);
    void clearArrows();

private:
    Node* addDot();

    Vec2 start_;
    Vec2 firstRebound_;
    std::array<std::vector<Node*>, 2> rows_;
};

}  // namespace quorravel
