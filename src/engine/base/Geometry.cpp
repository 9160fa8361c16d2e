/*
 * Works out overlaps, bounding boxes and inverses for the rectangle and transform types.
 */
#include "engine/base/Geometry.h"

#include <algorithm>

namespace quorravel {

Rect Rect::intersection(const Rect& other) const {
    const Vec2 corner{std::max(left(), other.left()), std::max(bottom(), other.bottom())};
    // Clamped because disjoint spans give a negative size: 0 to 10 against 20 to 30 gives 10 - 20,
    // hence 0.
    return {corner,
            {std::max(0.0f, std::min(right(), other.right()) - corner.x),
             std::max(0.0f, std::min(top(), other.top()) - corner.y)}};
}

Rect Transform::apply(const Rect& rect) const {
    // All four corners are needed, since under rotation or skew any of them can be the outermost.
    const Vec2 p = apply(rect.origin), q = apply(Vec2{rect.right(), rect.bottom()});
    const Vec2 r = apply(Vec2{rect.left(), rect.top()}), s = apply(Vec2{rect.right(), rect.top()});
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    const auto [bottom, top] = std::minmax({p.y, q.y, r.y, s.y});
    return {{left, bottom}, {right - left, top - bottom}};
}

Transform Transform::inverse() const {
    // A node scaled to nothing gives points that are not numbers, and so lie in no rectangle.
    const float k = 1 / (a * d - b * c);
    // The last two terms undo the translation, carried through the inverted matrix.
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

}  // namespace quorravel
