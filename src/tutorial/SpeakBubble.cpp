/*
 * Types a line by giving each letter its own delayed fade, so no timer or cursor is kept. speak()
 * shrinks the text to fit, queues the arrow behind the last letter and returns a delay for the
 * caller to wait on. setup() has to come first, since it makes the text and the arrow.
 */
#include "tutorial/SpeakBubble.h"

#include <algorithm>

#include "engine/action/Actions.h"
#include "ui/widgets/Pieces.h"

namespace quorravel {
namespace {

constexpr float FONT_SIZE = 24;
constexpr float LETTER_SECONDS = 0.05f;

Action afterLetters(int count) {
    return delay(LETTER_SECONDS * static_cast<float>(count));
}

void appearAfter(Node& node, int letters) {
    node.setOpacity(0);
    node.runAction(sequence(afterLetters(letters), fadeIn(LETTER_SECONDS)));
}

}  // namespace

void SpeakBubble::setup() {
    setSpriteFrame("Tutorial/dialog_hero.png");
    setCascadeOpacityEnabled(true);
    text_ = addText(this, "", FONT_SIZE, Anchor::TopLeft, {});
    arrow_ = addSprite(this, "Tutorial/text_arrow.png", Anchor::Right, {});
    arrow_->setOpacity(0);
}

Action SpeakBubble::speak(const std::string& line, Face face) {
    setSpriteFrame(face == Face::Hero ? "Tutorial/dialog_hero.png" : "Tutorial/dialog_tutorial.png");
    text_->setString(line);
    text_->setPosition({16, height() - 16});

    const int length = text_->getStringLength();
    float textHeight = FONT_SIZE;
    for (int i = 0; i < length; ++i) {
        if (Node* letter = text_->getLetter(i)) {
            appearAfter(*letter, i);
        } else {
            textHeight += FONT_SIZE;
        }
    }
    // Two characters without a letter node make textHeight 72; a bubble 80 high then gives 60 /
    // 72, about 0.83. Short text stays at 1.
    text_->setScale(std::min(1.0f, (height() - 20) / textHeight));

    arrow_->stopAllActions();
    arrow_->setPosition({width() - 10, height() / 2 - 20});
    arrow_->runAction(repeatForever(sequence(jumpBy(0.1f, {}, 10, 1), delay(0.3f))));
    // For 20 characters the arrow starts to fade in at 1.05 s and is full at 1.1 s; the returned
    // wait is 1.15 s.
    appearAfter(*arrow_, length + 1);
    return afterLetters(length + 3);
}

}  // namespace quorravel
