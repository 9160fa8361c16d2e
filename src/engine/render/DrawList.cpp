/*
 * Turns pictures, bars and polygons into quads with premultiplied colours, and gathers
 * neighbouring quads that share texture and clip into batches. All shapes end in add, which
 * applies the innermost clip and decides whether the last batch can take the quad. Drawing order
 * is the order of the calls.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

namespace quorravel {

namespace {
Color premultiplied(Color color) {
    return color * Color{color.a, color.a, color.a, 255};
}
}  // namespace

void DrawList::addPicture(const Transform& transform, const Rect& box, const std::shared_ptr<Texture>& texture,
                          const Rect& source, Color tint, const Shader* shader) {
    if (!texture || tint.a == 0) return;
    const Color color = premultiplied(tint);
    const Size size = texture->getSize();
    // Texels count from the top, so the source's origin is its top-left corner.
    const float left = source.left() / size.width, right = source.right() / size.width;
    // With a source at y 64, 32 high, in a texture of height 256, upper is 0.25 and lower 0.375.
    // The box's y grows upwards, so its bottom corners take lower.
    const float upper = source.origin.y / size.height, lower = (source.origin.y + source.size.height) / size.height;
    add({{{transform.apply(box.origin), {left, lower}, color},
          {transform.apply(Vec2{box.right(), box.bottom()}), {right, lower}, color},
          {transform.apply(Vec2{box.right(), box.top()}), {right, upper}, color},
          {transform.apply(Vec2{box.left(), box.top()}), {left, upper}, color}}},
        texture, shader);
}

void DrawList::addCentered(const Transform& transform, Vec2 center, const SpriteFrame& frame, Color tint, float scale) {
    const Size size = frame.rect.size * scale;
    addPicture(transform, {center - size.center(), size}, frame.texture, frame.rect, tint);
}

void DrawList::addBar(const Transform& transform, Rect box, const SpriteFrame& frame, float fraction, Color tint) {
    Rect source = frame.rect;
    // Source and box shrink alike, so the frame is cut off, not squeezed: at 0.25, 80 texels over
    // 40 points become 20 over 10.
    source.size.width *= fraction;
    box.size.width *= fraction;
    addPicture(transform, box, frame.texture, source, tint);
}

void DrawList::addRect(const Transform& transform, const Rect& box, Color color) {
    addPolygon(transform, {box.origin, {box.right(), box.bottom()}, {box.right(), box.top()}, {box.left(), box.top()}},
               color);
}

void DrawList::addPolygon(const Transform& transform, const std::vector<Vec2>& convexOutline, Color color) {
    if (color.a == 0) return;
    const auto corner = [&](std::size_t index) {
        return Vertex{
            transform.apply(convexOutline[std::min(index, convexOutline.size() - 1)]), {}, premultiplied(color)};
    };
    // A fan, two triangles to a quad.
    for (std::size_t i = 1; i + 1 < convexOutline.size(); i += 2) {
        // Five points give the quads 0, 1, 2, 3 and 0, 3, 4, 4: corner repeats the last point,
        // which leaves the second triangle without area. Fewer than three points draw nothing.
        add({corner(0), corner(i), corner(i + 1), corner(i + 2)}, nullptr, nullptr);
    }
}

void DrawList::pushClip(const Rect& clip) {
    // Intersecting with the clip below keeps a nested clip from reaching outside its parents.
    clips_.push_back(clips_.empty() ? clip : clips_.back().intersection(clip));
}

void DrawList::clear() {
    quads_.clear();
    batches_.clear();
}

void DrawList::add(const Quad& quad, const std::shared_ptr<Texture>& texture, const Shader* shader) {
    std::optional<Rect> clip;
    if (!clips_.empty()) {
        clip = clips_.back();
        // Long lists are mostly out of sight.
        const auto all = [&](auto outside) { return std::ranges::all_of(quad, outside, &Vertex::position); };
        // A quad is dropped only if all its corners lie above the clip or all below it. One that
        // is off to the side is still added.
        if (all([&](Vec2 p) { return p.y > clip->top(); }) || all([&](Vec2 p) { return p.y < clip->bottom(); })) return;
    }
    const Batch* last = batches_.empty() ? nullptr : &batches_.back();
    // A quad with a shader gets a batch to itself, and the quad after it starts another, as
    // shaders are not compared.
    if (!last || last->texture != texture || last->clip != clip || shader || last->shader ||
        last->quadCount == MAX_QUADS_PER_BATCH) {
        // The size is read before the quad is appended, so it is the index of the batch's first
        // quad. The shader is copied, so the caller's pointer need only last for this call.
        batches_.push_back(
            {texture, clip, shader ? std::optional(*shader) : std::nullopt, static_cast<int>(quads_.size())});
    }
    ++batches_.back().quadCount;
    quads_.push_back(quad);
}

}  // namespace quorravel
