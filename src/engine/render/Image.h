#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace quorravel {

/// Pixels in memory, row 0 at the top, with the colour already multiplied by the alpha.
struct Image {
    /// No picture may be wider or higher than this.
    static constexpr int MAX_SIDE = 4096;

    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Decodes a PNG or a JPEG. Nothing when it is broken or too large, which is seen before any pixel is unpacked.
    static std::optional<Image> decode(std::string_view bytes);
    /// Hands over rectangles of it, counted from its top-left corner, one by one; none when it cannot be decoded.
    static void decodeRegions(std::string_view bytes, const std::vector<Rect>& regions,
                              const std::function<void(Image)>& take);
    /// An image with the size that the file's header gives and no pixels.
    static std::optional<Image> decodeHeader(std::string_view bytes);
    /// A copy of as much of a region as lies within these pixels.
    static Image cutOut(const Color* pixels, Size size, const Rect& region);
    bool savePng(const std::string& path) const;
};

}  // namespace quorravel
