#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace quorravel {

/// Flat shapes, in the node's space. They take on the node's opacity and colour.
class DrawNode : public Node {
public:
    void drawDot(Vec2 center, float radius, Color color);
    void drawSolidRect(Rect rect, Color color);
    /// The outline must be convex.
    void drawSolidPolygon(std::vector<Vec2> outline, Color color);
    void clear() { shapes_.clear(); }

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    struct Shape {
        std::vector<Vec2> outline;
        Color color;
    };
    std::vector<Shape> shapes_;
};

}  // namespace quorravel
