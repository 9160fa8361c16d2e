#include "engine/render/Texture.h"

namespace quorravel {

Texture::Texture(Image image) : size_(image.width, image.height), source_([kept = std::move(image)] { return kept; }) {}

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture, std::string name) {
    const Size size = texture ? texture->getSize() : Size{};
    return {std::move(name), std::move(texture), {{}, size}};
}

Image SpriteFrame::readPixels() const {
    const Image sheet = texture ? texture->readPixels() : Image{};
    const Rect inside = rect.intersection({{}, {sheet.width, sheet.height}});
    const int left = static_cast<int>(inside.origin.x), top = static_cast<int>(inside.origin.y);
    Image image{static_cast<int>(inside.size.width), static_cast<int>(inside.size.height)};
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) image.pixels.push_back(sheet.at(left + x, top + y));
    }
    return image;
}

}  // namespace quorravel
