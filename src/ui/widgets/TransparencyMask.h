#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace quorravel {

struct Image;
struct SpriteFrame;

/// Which pixels of a picture are fully transparent, so that a hit test can let touches fall through them.
class TransparencyMask {
public:
    /// Has no transparent pixel.
    TransparencyMask() = default;
    explicit TransparencyMask(const Image& image);
    explicit TransparencyMask(const SpriteFrame& frame);
    /// Of an image file among the assets.
    static TransparencyMask fromFile(const std::string& file);

    /// The point is in the picture's own space. One outside the picture counts as the nearest pixel.
    bool isTransparentAt(Vec2 point) const;

private:
    int width_ = 0;
    int height_ = 0;
    /// Row 0 is the top.
    std::vector<bool> transparent_;
};

}  // namespace quorravel
