#pragma once

#include <future>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Image.h"

namespace quorravel {

/// An image file, cut into the pictures that it holds.
///
/// A sheet is slow to decode and, decoded, mostly pictures that are not on screen. So it is decoded once, and each
/// picture is kept in a light compression from which it comes back in a fraction of a frame.
class PictureFile {
public:
    /// With `prefetch` the work starts at once on another thread; otherwise it waits until a picture is asked for.
    PictureFile(std::string path, std::vector<Rect> regions, bool prefetch);

    /// The picture of one region; nothing when the file is broken.
    std::optional<Image> picture(std::size_t region);

private:
    struct Packed {
        int width, height;
        std::string bytes;
    };

    void decodeOnce();

    std::string path_;
    std::vector<Rect> regions_;
    std::once_flag decoded_;
    std::vector<Packed> packed_;
    /// Last, so that it is waited for before the rest goes.
    std::future<void> prefetch_;
};

}  // namespace quorravel
