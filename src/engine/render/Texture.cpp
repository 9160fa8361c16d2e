/*
 * Makes textures from images already in memory, and frames that cover a texture or cut their
 * pixels out of it.
 */
#include "engine/render/Texture.h"

namespace quorravel {

Texture::Texture(Image image) : size_(image.width, image.height), source_([kept = std::move(image)] { return kept; }) {}

SpriteFrame SpriteFrame::whole(std::shared_ptr<Texture> texture, std::string name) {
    // Taken before the pointer is moved into the result.
    const Size size = texture ? texture->getSize() : Size{};
    return {std::move(name), std::move(texture), {{}, size}};
}

Image SpriteFrame::readPixels() const {
    const Image sheet = texture ? texture->readPixels() : Image{};
    return Image::cutOut(sheet.pixels.data(), {sheet.width, sheet.height}, rect);
}

}  // namespace quorravel
