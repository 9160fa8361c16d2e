/*
 * Cuts a cell from the strip for each character, by its distance from the first one, and lays the
 * cells side by side.
 */
#include "engine/text/DigitLabel.h"

#include "engine/render/DrawList.h"
#include "engine/render/SpriteFrameCache.h"

namespace quorravel {

DigitLabel::DigitLabel(std::string text, const std::string& strip, Size cell, char firstCharacter)
    : strip_(spriteFrames().get(strip)), cell_(cell), firstCharacter_(firstCharacter) {
    setString(std::move(text));
}

void DigitLabel::setString(std::string text) {
    text_ = std::move(text);
    setContentSize({cell_.width * static_cast<float>(text_.size()), cell_.height});
}

void DigitLabel::draw(DrawList& list, const DrawContext& context) {
    Vec2 pen;
    for (const char character : text_) {
        // With '0' first and cells 10 wide, '3' is cut from 30 to 40 past the strip's left edge.
        const Rect source{strip_.rect.origin + Vec2{static_cast<float>(character - firstCharacter_) * cell_.width, 0},
                          cell_};
        // A character outside the strip draws nothing but still takes up a cell, which matches the
        // width set in `setString`.
        if (character >= firstCharacter_ && source.right() <= strip_.rect.right()) {
            list.addPicture(context.transform, {pen, cell_}, strip_.texture, source, context.tint);
        }
        pen.x += cell_.width;
    }
}

}  // namespace quorravel
