#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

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
    /// An image with the size that the file's header gives and no pixels.
    static std::optional<Image> decodeHeader(std::string_view bytes);
    bool savePng(const std::string& path) const;
};

}  // namespace quorravel
