#pragma once

#include <string>

#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace quorravel {

/// A number drawn from a strip of equal cells, one for each character from `firstCharacter` on. Its anchor is (0, 0).
class DigitLabel : public Node {
public:
    DigitLabel(std::string text, const std::string& strip, Size cell, char firstCharacter);

    void setString(std::string text);
    const std::string& getString() const { return text_; }

    std::string getImageName() const override { return strip_.name; }
    std::string getShownText() const override { return text_; }

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    std::string text_;
    SpriteFrame strip_;
    Size cell_;
    char firstCharacter_;
};

}  // namespace quorravel
