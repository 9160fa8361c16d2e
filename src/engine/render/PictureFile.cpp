#include "engine/render/PictureFile.h"

#include <lz4.h>

#include <semaphore>

#include "engine/base/Files.h"

namespace quorravel {

namespace {

/// A sheet takes 16 MB while it is being cut, so only so many are at once.
std::counting_semaphore<> backgroundDecoders(3);

int byteCount(const Image& image) {
    return static_cast<int>(image.pixels.size() * sizeof(Color));
}

std::string compress(const Image& image) {
    std::string bytes(LZ4_compressBound(byteCount(image)), '\0');
    bytes.resize(LZ4_compress_default(reinterpret_cast<const char*>(image.pixels.data()), bytes.data(),
                                      byteCount(image), static_cast<int>(bytes.size())));
    bytes.shrink_to_fit();
    return bytes;
}

}  // namespace

PictureFile::PictureFile(std::string path, std::vector<Rect> regions, bool prefetch)
    : path_(std::move(path)), regions_(std::move(regions)) {
    // An empty sheet is dropped at once, and would have to wait for its turn to be decoded first.
    if (!prefetch || regions_.empty()) return;
    prefetch_ = std::async(std::launch::async, [this] {
        backgroundDecoders.acquire();
        decodeOnce();
        backgroundDecoders.release();
    });
}

void PictureFile::decodeOnce() {
    std::call_once(decoded_, [this] {
        Image::decodeRegions(readFile(path_).value_or(""), regions_, [this](Image image) {
            packed_.push_back({image.width, image.height, image.pixels.empty() ? "" : compress(image)});
        });
    });
}

std::optional<Image> PictureFile::picture(std::size_t region) {
    decodeOnce();
    if (region >= packed_.size()) return std::nullopt;
    const Packed& packed = packed_[region];
    Image image{packed.width, packed.height,
                std::vector<Color>(static_cast<std::size_t>(packed.width) * packed.height)};
    LZ4_decompress_safe(packed.bytes.data(), reinterpret_cast<char*>(image.pixels.data()),
                        static_cast<int>(packed.bytes.size()), byteCount(image));
    return image;
}

}  // namespace quorravel
