#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

namespace quorravel {

/// One frame's picture as plain data: quads in design points, in batches that each need one draw call. The scene graph
/// fills it and the renderer plays it, so neither knows the other.
class DrawList {
public:
    struct Vertex {
        Vec2 position;
        Vec2 texCoord;
        /// Multiplied by its alpha.
        Color color;
    };
    /// Corners in the order bottom left, bottom right, top right, top left.
    using Quad = std::array<Vertex, 4>;

    struct Batch {
        /// Null for flat colour.
        std::shared_ptr<Texture> texture;
        std::optional<Rect> clip;
        std::optional<Shader> shader;
        int firstQuad = 0;
        int quadCount = 0;
    };
    /// As many as 16-bit indices can reach.
    static constexpr int MAX_QUADS_PER_BATCH = 16384;

    /// Stretches `source`, in texels, over `box`. Without a texture nothing is drawn.
    void addPicture(const Transform& transform, const Rect& box, const std::shared_ptr<Texture>& texture,
                    const Rect& source, Color tint, const Shader* shader = nullptr);
    /// A frame at its own size, round a point.
    void addCentered(const Transform& transform, Vec2 center, const SpriteFrame& frame, Color tint, float scale = 1);
    /// The left `fraction` of a frame that is stretched over `box`.
    void addBar(const Transform& transform, Rect box, const SpriteFrame& frame, float fraction, Color tint);
    void addRect(const Transform& transform, const Rect& box, Color color);
    void addPolygon(const Transform& transform, const std::vector<Vec2>& convexOutline, Color color);

    /// Until the matching pop, nothing is drawn outside this rectangle of the screen.
    void pushClip(const Rect& clip);
    void popClip() { clips_.pop_back(); }

    void clear();
    const std::vector<Quad>& quads() const { return quads_; }
    const std::vector<Batch>& batches() const { return batches_; }

private:
    void add(const Quad& quad, const std::shared_ptr<Texture>& texture, const Shader* shader);

    std::vector<Quad> quads_;
    std::vector<Batch> batches_;
    std::vector<Rect> clips_;
};

}  // namespace quorravel
