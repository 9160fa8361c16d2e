/*
 * Makes sprites from parts of pictures: a rectangle, a rectangle stored on its side, or the inside
 * of an outline. The last two read the pixels back and build a new texture, while a plain
 * rectangle only narrows the frame. The transparency mask is taken from the current frame and
 * consulted by the hit test while ignoreTransparent_ is set.
 */
#include "ui/widgets/SmartSprite.h"

#include "engine/render/SpriteFrameCache.h"

namespace quorravel {

namespace {

SpriteFrame partOf(SpriteFrame frame, const Rect& part) {
    // Cut to the frame, so a part cannot reach into neighbouring pictures: a part 30 wide that
    // starts at 90 in a frame 100 wide keeps 10.
    frame.rect = frame.rect.intersection({frame.rect.origin + part.origin, part.size});
    return frame;
}

SpriteFrame turnedUpright(std::shared_ptr<Texture> texture, const Rect& part) {
    const Image lying =
        SpriteFrame{{}, std::move(texture), {part.origin, {part.size.height, part.size.width}}}.readPixels();
    Image upright{lying.height, lying.width};
    for (int y = 0; y < upright.height; ++y) {
        // Undoes a quarter turn clockwise: the upright top-left pixel comes from the lying
        // top-right one.
        for (int x = 0; x < upright.width; ++x) upright.pixels.push_back(lying.at(lying.width - 1 - y, x));
    }
    return SpriteFrame::whole(std::make_shared<Texture>(std::move(upright)));
}

bool encloses(const std::vector<Vec2>& outline, Vec2 point) {
    bool inside = false;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        // Counts the edges to the right of the point, and an odd count means inside. A level edge
        // fails the first test, so the division by zero is not reached.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < std::lerp(a.x, b.x, (point.y - a.y) / (b.y - a.y));
    }
    return inside;
}

SpriteFrame cutOut(const SpriteFrame& frame, const std::vector<Vec2>& outline) {
    Image image = frame.readPixels();
    for (int i = 0; i < image.width * image.height; ++i) {
        // Tests the middle of the pixel, with y turned over because rows run downwards: in an
        // image 10 high, the first row is at 9.5.
        const Vec2 middle{i % image.width + 0.5, image.height - i / image.width - 0.5};
        if (!encloses(outline, middle)) image.pixels[i] = {0, 0, 0, 0};
    }
    return SpriteFrame::whole(std::make_shared<Texture>(std::move(image)), frame.name);
}

}  // namespace

SmartSprite::SmartSprite(const std::string& name, const Rect& part) : Sprite(partOf(spriteFrames().get(name), part)) {}

SmartSprite::SmartSprite(std::shared_ptr<Texture> texture) : Sprite(SpriteFrame::whole(std::move(texture))) {}

SmartSprite::SmartSprite(std::shared_ptr<Texture> texture, const Rect& part, bool rotated)
    : Sprite(rotated ? turnedUpright(texture, part) : partOf(SpriteFrame::whole(texture), part)) {}

SmartSprite::SmartSprite(const std::string& name, const std::vector<Vec2>& outline)
    : Sprite(cutOut(spriteFrames().get(name), outline)) {}

void SmartSprite::setSpriteFrame(SpriteFrame frame) {
    Sprite::setSpriteFrame(std::move(frame));
    // Rebuilds the mask for the new frame, which also replaces one loaded from a file. With the
    // flag off, the mask is left alone.
    setIgnoreTransparent(ignoreTransparent_);
}

void SmartSprite::setIgnoreTransparent(bool ignore) {
    ignoreTransparent_ = ignore;
    if (ignore) mask_ = TransparencyMask(getSpriteFrame());
}

bool SmartSprite::transparentHitTest(Vec2 point) const {
    return !ignoreTransparent_ || !isTransparentAtPoint(convertToNodeSpace(point));
}

}  // namespace quorravel
