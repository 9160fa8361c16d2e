#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/widget/Widget.h"

namespace quorravel {

/// A touchable widget with a picture for each state, as large as its normal picture. Pictures are named as for sprites.
/// Without a pressed picture it grows a little while held; without a disabled one it is dimmed.
class Button : public Widget {
public:
    explicit Button(const std::string& normal = {}, const std::string& pressed = {}, const std::string& disabled = {});

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled = {});
    void loadTextureNormal(const std::string& name);
    virtual void loadTextureNormal(SpriteFrame frame);
    void loadTexturePressed(const std::string& name);
    void loadTextureDisabled(const std::string& name);
    const SpriteFrame& getNormalFrame() const { return normal_; }

    /// Only a button without a picture can be given a size.
    void setContentSize(Size size) override;

    /// How much a held button grows: 0.1 at first.
    void setZoomScale(float zoom) { zoomScale_ = zoom; }
    float getZoomScale() const { return zoomScale_; }
    /// Makes the button grow while held even though it has a pressed picture.
    void setPressedActionEnabled(bool enabled) { pressedAction_ = enabled; }

    std::string getImageName() const override { return normal_.name; }

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    SpriteFrame normal_;
    SpriteFrame pressed_;
    SpriteFrame disabled_;
    float zoomScale_ = 0.1f;
    bool pressedAction_ = false;
};

}  // namespace quorravel
