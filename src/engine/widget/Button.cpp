/*
 * Draws one of three pictures according to the widget's state, and takes its size from the normal
 * one. Loading by name looks the frame up and stores it; draw then picks a frame, tint and scale
 * from what is stored.
 */
#include "engine/widget/Button.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

namespace quorravel {

Button::Button(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextures(normal, pressed, disabled);
    setTouchEnabled(true);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    loadTexturePressed(pressed);
    loadTextureDisabled(disabled);
}

void Button::loadTextureNormal(const std::string& name) {
    // Goes through the virtual overload, so an override of that one also receives pictures loaded
    // by name.
    loadTextureNormal(spriteFrames().get(name));
}

void Button::loadTextureNormal(SpriteFrame frame) {
    normal_ = std::move(frame);
    // The button's own setContentSize ignores the call once normal_ has a texture, hence the base
    // version.
    Widget::setContentSize(normal_.rect.size);
}

void Button::loadTexturePressed(const std::string& name) {
    pressed_ = spriteFrames().get(name);
}

void Button::loadTextureDisabled(const std::string& name) {
    disabled_ = spriteFrames().get(name);
}

void Button::setContentSize(Size size) {
    if (!normal_.texture) Widget::setContentSize(size);
}

void Button::draw(DrawList& list, const DrawContext& context) {
    const Vec2 center = getContentSize().center();
    if (!isEnabled()) {
        if (disabled_.texture) return list.addCentered(context.transform, center, disabled_, context.tint);
        return list.addCentered(context.transform, center, normal_, context.tint * Color::GRAY);
    }
    const bool ownPicture = isHighlighted() && pressed_.texture;
    // A zoom scale of 0.1 draws the picture at 1.1 times its size; the content size stays the
    // same.
    const bool zoomed = isHighlighted() && (pressedAction_ || !ownPicture);
    list.addCentered(context.transform, center, ownPicture ? pressed_ : normal_, context.tint,
                     zoomed ? 1 + zoomScale_ : 1);
}

}  // namespace quorravel
