#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace quorravel {

struct Shader;

/// A picture, anchored at its middle. Setting a picture sets the content size; setting the size stretches the picture.
class Sprite : public Node {
public:
    Sprite();
    /// By the name of a sheet's frame or of an image file. A missing picture gives an empty sprite.
    explicit Sprite(const std::string& name);
    explicit Sprite(SpriteFrame frame);
    ~Sprite() override;

    void setSpriteFrame(const std::string& name);
    virtual void setSpriteFrame(SpriteFrame frame);
    const SpriteFrame& getSpriteFrame() const { return frame_; }

    /// Mirrors the picture, not the children.
    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    bool isFlippedX() const { return flippedX_; }
    bool isFlippedY() const { return flippedY_; }

    /// Draws the sprite with a fragment program from the assets.
    void setShader(const std::string& file);
    void setUniform(const std::string& name, float value);
    void setUniform(const std::string& name, Vec2 value);

    std::string getImageName() const override { return frame_.name; }

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    SpriteFrame frame_;
    std::unique_ptr<Shader> shader_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

}  // namespace quorravel
