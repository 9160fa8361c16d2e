/*
 * Records filled shapes as outlines in the node's own coordinates and adds them all to the draw
 * list each time the node is drawn.
 */
#include "engine/scene/DrawNode.h"

#include <numbers>

#include "engine/render/DrawList.h"

namespace quorravel {

void DrawNode::drawDot(Vec2 center, float radius, Color color) {
    constexpr int CORNERS = 40;
    std::vector<Vec2> outline;
    for (int i = 0; i < CORNERS; ++i) {
        // Steps of 9 degrees: with radius 5, corner 10 lies at about (0, 5) from the centre.
        const double angle = 2 * std::numbers::pi * i / CORNERS;
        outline.push_back(center + Vec2{std::cos(angle), std::sin(angle)} * radius);
    }
    drawSolidPolygon(std::move(outline), color);
}

void DrawNode::drawSolidRect(Rect rect, Color color) {
    drawSolidPolygon(
        {rect.origin, {rect.right(), rect.bottom()}, {rect.right(), rect.top()}, {rect.left(), rect.top()}}, color);
}

void DrawNode::drawSolidPolygon(std::vector<Vec2> outline, Color color) {
    shapes_.push_back({std::move(outline), color});
}

void DrawNode::draw(DrawList& list, const DrawContext& context) {
    // Transform and tint are applied here, so later changes to them also reach shapes recorded
    // before.
    for (const Shape& shape : shapes_) list.addPolygon(context.transform, shape.outline, shape.color * context.tint);
}

}  // namespace quorravel
