/*
 * Turns a picture into one flag per pixel and answers lookups by point. The constructor from a
 * sprite frame and the file loader both go through the one that takes an image.
 */
#include "ui/widgets/TransparencyMask.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/render/Texture.h"

namespace quorravel {
namespace {

/// The pixel in which a distance from the edge ends.
int pixelAt(float distance, int pixels) {
    // Clamps to 0..pixels - 1: with 4 pixels, a distance of 9 gives 3 and one of -2 gives 0.
    return distance >= 1 ? static_cast<int>(std::min(distance, static_cast<float>(pixels))) - 1 : 0;
}

}  // namespace

TransparencyMask::TransparencyMask(const Image& image) : width_(image.width), height_(image.height) {
    transparent_.reserve(image.pixels.size());
    for (const Color pixel : image.pixels) transparent_.push_back(pixel.a == 0);
}

TransparencyMask::TransparencyMask(const SpriteFrame& frame)
    : TransparencyMask(frame.texture ? frame.readPixels() : Image{}) {}

TransparencyMask TransparencyMask::fromFile(const std::string& file) {
    return TransparencyMask(Image::decode(files().read(file).value_or("")).value_or(Image{}));
}

bool TransparencyMask::isTransparentAt(Vec2 point) const {
    // Also keeps pixelAt from being asked about zero pixels, for which it could return -1.
    if (transparent_.empty()) return false;
    // Points count upwards but rows count down from the top, hence the subtraction: at height 10,
    // y = 0 gives row 9.
    const int row = pixelAt(static_cast<float>(height_) - point.y, height_);
    return transparent_[static_cast<std::size_t>(row) * width_ + pixelAt(point.x, width_)];
}

}  // namespace quorravel
