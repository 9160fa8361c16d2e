#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Image.h"

namespace quorravel {

/// A picture that can be drawn. It knows its size at once, but gets its pixels from its source only when they are
/// needed, so a game that is never drawn never decodes anything.
class Texture {
public:
    using Source = std::function<Image()>;
    /// What a renderer keeps for this texture.
    struct Upload {
        virtual ~Upload() = default;
    };

    Texture(Size size, Source source) : size_(size), source_(std::move(source)) {}
    explicit Texture(Image image);

    Size getSize() const { return size_; }
    /// May decode or draw the picture anew: keep the result rather than asking again.
    Image readPixels() const { return source_(); }

    /// Null until drawn, and again when it has not been drawn for a while. Resetting it has the renderer read the
    /// pixels again.
    std::unique_ptr<Upload> upload;

private:
    Size size_;
    Source source_;
};

/// A named rectangle of a texture, in texels from its top-left corner. Without a texture it is the empty picture.
struct SpriteFrame {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect rect;

    static SpriteFrame whole(std::shared_ptr<Texture> texture, std::string name = {});
    /// The frame's own pixels.
    Image readPixels() const;
};

}  // namespace quorravel
