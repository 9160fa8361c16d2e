#pragma once

#include "engine/scene/Sprite.h"
#include "ui/widgets/TransparencyMask.h"

namespace quorravel {

/// A sprite whose hit test can ignore its transparent pixels.
class SmartSprite : public Sprite {
public:
    using Sprite::Sprite;
    SmartSprite() = default;
    /// A rectangle of a picture, in pixels from its top-left corner.
    SmartSprite(const std::string& name, const Rect& part);
    explicit SmartSprite(std::shared_ptr<Texture> texture);
    /// With `rotated`, the part lies in the texture turned a quarter clockwise; its size is that of the upright
    /// picture.
    SmartSprite(std::shared_ptr<Texture> texture, const Rect& part, bool rotated = false);
    /// The pixels of a picture inside an outline, which is given in the sprite's space.
    SmartSprite(const std::string& name, const std::vector<Vec2>& outline);

    using Sprite::setSpriteFrame;
    void setSpriteFrame(SpriteFrame frame) override;
    void setTexture(std::shared_ptr<Texture> texture) { setSpriteFrame(SpriteFrame::whole(std::move(texture))); }

    /// While this is on, the mask follows the picture.
    void setIgnoreTransparent(bool ignore);
    /// Takes the mask from another picture than the one shown.
    void loadTransparentInfoFromFile(const std::string& file) { mask_ = TransparencyMask::fromFile(file); }

    /// The point is in the sprite's space.
    bool isTransparentAtPoint(Vec2 point) const { return mask_.isTransparentAt(point); }
    /// False only where a point of the screen falls through the sprite. Whether it is in the box is not looked at.
    bool transparentHitTest(Vec2 point) const;

private:
    TransparencyMask mask_;
    bool ignoreTransparent_ = false;
};

}  // namespace quorravel
