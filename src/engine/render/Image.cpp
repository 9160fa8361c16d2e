/*
 * Decodes PNG and JPEG bytes into premultiplied pixels, whole or in regions, and writes such
 * pixels back as PNG. Each decoding first reads the claimed size straight from the header, so an
 * oversized picture is refused before SDL_image unpacks it. A whole picture is decoded as a single
 * region that cutOut trims to the real size.
 */
#include "engine/render/Image.h"

#include <SDL_image.h>

#include <memory>

namespace quorravel {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

long long bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    // Reading past the end gives 0, which ends the walk through a JPEG's segments and, as a width
    // or height, makes decodeHeader refuse the picture.
    if (at + length > bytes.size()) return 0;
    long long value = 0;
    for (const char byte : bytes.substr(at, length)) value = value << 8 | static_cast<unsigned char>(byte);
    return value;
}

/// The width and height that a PNG's or a JPEG's header claims; zeros for anything else.
std::pair<long long, long long> claimedSize(std::string_view bytes) {
    // Eight bytes of signature, then the first chunk's length and type at four bytes each, put the
    // width at 16 and the height at 20.
    if (bytes.starts_with("\x89PNG\r\n\x1a\n")) return {bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
    if (!bytes.starts_with("\xFF\xD8")) return {};
    // A segment's length counts its own two bytes but not the two of the marker. From 2, a length
    // of 16 leads to 20. Even a length of 0 moves on by two, so the loop ends.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xFF; at += 2 + bigEndian(bytes, at + 2, 2)) {
        const long long marker = bigEndian(bytes, at + 1, 1);
        // The three exceptions lie within the range of frame markers but start no frame.
        const bool startsFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        // Marker, length and one byte of precision come first, then the height before the width.
        if (startsFrame) return {bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    }
    return {};
}

}  // namespace

std::optional<Image> Image::decodeHeader(std::string_view bytes) {
    const auto [width, height] = claimedSize(bytes);
    // The comparison is made in long long, as a PNG's four bytes can claim more than an int holds.
    if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE) return std::nullopt;
    return Image{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<Image> Image::decode(std::string_view bytes) {
    std::optional<Image> whole;
    decodeRegions(bytes, {{{}, {MAX_SIDE, MAX_SIDE}}}, [&](Image image) { whole = std::move(image); });
    return whole;
}

void Image::decodeRegions(std::string_view bytes, const std::vector<Rect>& regions,
                          const std::function<void(Image)>& take) {
    // The codecs are set up once, before pictures are decoded side by side.
    [[maybe_unused]] static const int codecs = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);

    if (!decodeHeader(bytes)) return;
    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The old surface is freed only after the conversion has read it. A failed conversion
        // leaves null, which the next check catches.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return;

    // Each region is copied from the untouched surface, so regions that overlap are not multiplied
    // by alpha twice.
    for (const Rect& region : regions) {
        // Four bytes a pixel leave no padding between the rows.
        Image image = cutOut(static_cast<const Color*>(surface->pixels), {surface->w, surface->h}, region);
        for (Color& pixel : image.pixels) {
            if (pixel.a == 0) {
                pixel = {0, 0, 0, 0};
            } else if (pixel.a < 255) {
                pixel = pixel * Color{pixel.a, pixel.a, pixel.a, 255};
            }
        }
        take(std::move(image));
    }
}

Image Image::cutOut(const Color* pixels, Size size, const Rect& region) {
    // A region that sticks out is trimmed: from x 90, 20 wide, in a picture 100 wide, 10 columns
    // remain. The caller gets a smaller image, without filling.
    const Rect inside = region.intersection({{}, size});
    Image image{static_cast<int>(inside.size.width), static_cast<int>(inside.size.height)};
    image.pixels.reserve(static_cast<std::size_t>(image.width) * image.height);
    for (int y = 0; y < image.height && image.width > 0; ++y) {
        const Color* row = pixels + (static_cast<int>(inside.origin.y) + y) * static_cast<std::ptrdiff_t>(size.width) +
                           static_cast<int>(inside.origin.x);
        image.pixels.insert(image.pixels.end(), row, row + image.width);
    }
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (pixels.empty()) return false;
    std::vector<Color> straight = pixels;
    for (Color& pixel : straight) {
        // Alpha 0 would divide by zero, and 255 changes nothing. At alpha 128, a stored 64 becomes
        // 64 * 255 / 128 = 127, rounded down. A channel must not exceed its alpha, or the result
        // would not fit a byte.
        if (pixel.a == 0 || pixel.a == 255) continue;
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = static_cast<std::uint8_t>(*channel * 255 / pixel.a);
    }
    // The surface uses the memory of `straight` without copying it, so the vector has to outlive
    // it.
    const Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(straight.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

}  // namespace quorravel
