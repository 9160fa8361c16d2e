/*
 * Draws the aiming guide from a stock of reusable dots. Each row keeps its dots between calls,
 * adding more when a line needs them and hiding the surplus. The second row starts from the point
 * that the first one stored, so the first rebound must be set before the second.
 */
#include "stage/objects/PointingArrow.h"

#include <cmath>

#include "core/GameConstant.h"
#include "engine/scene/Sprite.h"

namespace quorravel {
namespace {

constexpr int DOT_SPACING = 40;
constexpr std::size_t SPARE_DOTS = 20;

}  // namespace

std::vector<Vec2> dotsBetween(Vec2 from, Vec2 to) {
    // A steep line has its coordinates swapped, so the loop below can walk along x in both cases;
    // `turned` swaps them back for the result.
    const bool steep = std::abs(to.y - from.y) > std::abs(to.x - from.x);
    const auto turned = [steep](Vec2 point) { return steep ? Vec2{point.y, point.x} : point; };
    Vec2 start = turned(from);
    Vec2 end = turned(to);
    if (start.x > end.x) std::swap(start, end);

    std::vector<Vec2> dots;
    // Rounds up to the next multiple of 40: a start at 50 gives 80, and one at -50 gives -40.
    const int first = static_cast<int>(std::ceil(std::trunc(start.x) / DOT_SPACING)) * DOT_SPACING;
    // The end itself gets no dot. Two equal points give an empty list, and the division below is
    // not reached.
    for (int along = first; along < static_cast<int>(end.x); along += DOT_SPACING) {
        const float share = (static_cast<float>(along) - start.x) / (end.x - start.x);
        dots.push_back(turned({along, std::round(std::lerp(start.y, end.y, share))}));
    }
    return dots;
}

void PointingArrow::setup() {
    for (auto& dots : rows_) {
        while (dots.size() < SPARE_DOTS) dots.push_back(addDot());
    }
}

Node* PointingArrow::addDot() {
    auto* dot = add<Sprite>("attack_arrow.png");
    dot->setVisible(false);
    return dot;
}

void PointingArrow::setFirstReboundPoint(Vec2 point) {
    firstRebound_ = point;
    drawLine(start_, point, Row::First);
}

void PointingArrow::setSecondReboundPoint(Vec2 point) {
    drawLine(firstRebound_, point, Row::Second);
}

void PointingArrow::drawLine(Vec2 from, Vec2 to, Row row) {
    const std::vector<Vec2> places = dotsBetween(from, to);
    // A line too short for a dot leaves the row showing what it showed before.
    if (places.empty()) return;
    auto& dots = rows_[toInt(row)];
    while (dots.size() < places.size()) dots.push_back(addDot());
    for (std::size_t i = 0; i < dots.size(); ++i) {
        dots[i]->setVisible(i < places.size());
        if (i < places.size()) dots[i]->setPosition(places[i]);
    }
}

void PointingArrow::clearArrows() {
    for (Node* dot : getChildren()) dot->setVisible(false);
}

}  // namespace quorravel
