/*
 * Shows one frame of a texture, found by name or passed in. The constructors all end in the one
 * that takes a SpriteFrame, and setting a frame also sets the content size from which draw builds
 * its box.
 */
#include "engine/scene/Sprite.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

namespace quorravel {

Sprite::Sprite() : Sprite(SpriteFrame{}) {}

Sprite::Sprite(const std::string& name) : Sprite(spriteFrames().get(name)) {}

Sprite::Sprite(SpriteFrame frame) {
    Node::setAnchorPoint(Anchor::Center);
    Sprite::setSpriteFrame(std::move(frame));
}

Sprite::~Sprite() = default;

void Sprite::setSpriteFrame(const std::string& name) {
    setSpriteFrame(spriteFrames().get(name));
}

void Sprite::setSpriteFrame(SpriteFrame frame) {
    frame_ = std::move(frame);
    // This undoes an earlier stretch, so a custom size has to be set after the frame.
    Node::setContentSize(frame_.rect.size);
}

void Sprite::setShader(const std::string& file) {
    shader_ = std::make_unique<Shader>(Shader{file});
}

void Sprite::setUniform(const std::string& name, float value) {
    // Without a shader the value is dropped, so setShader comes first.
    if (shader_) shader_->uniforms[name] = value;
}

void Sprite::setUniform(const std::string& name, Vec2 value) {
    if (shader_) shader_->uniforms[name] = value;
}

void Sprite::draw(DrawList& list, const DrawContext& context) {
    // A mirrored picture is drawn into a box that runs backwards.
    const Size size = Node::getContentSize();
    // At 40 by 20, flipped in x, the box starts at x 40 with width -40.
    const Rect box{{flippedX_ ? size.width : 0, flippedY_ ? size.height : 0},
                   {flippedX_ ? -size.width : size.width, flippedY_ ? -size.height : size.height}};
    list.addPicture(context.transform, box, frame_.texture, frame_.rect, context.tint, shader_.get());
}

}  // namespace quorravel
