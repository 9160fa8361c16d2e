/*
 * Keeps an actor's body and speech bubble, and reveals a line by making its letters opaque one at
 * a time. openDialog lays the whole line out with transparent letters, then startTyping has a
 * timer call speaking, which shows one letter a tick. Once none is left, tapToFinish lights the
 * arrow and clears speaking_, and the tick after that stops the timer. The letters' opacity is the
 * only record of how far the typing has come.
 */
#include "scenes/story/StoryActor.h"

#include "data/GameDataManager.h"
#include "engine/action/Actions.h"
#include "engine/base/Format.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {

void StoryActor::build(const std::string& bodyImage, const char* speakKey, std::function<void()> onSpoken) {
    auto& data = GameDataManager::getInstance();
    data.loadGameTexture(TexturePlist::Story);
    speakKey_ = speakKey;
    onSpoken_ = std::move(onSpoken);
    setCascadeOpacityEnabled(true);

    body_ = add<Sprite>(bodyImage);
    bubble_ = addAt<Sprite>(2);
    bubble_->setVisible(false);
    bubble_->setCascadeOpacityEnabled(true);
    text_ = bubble_->add<SmartText>("", data.getFontType(), 22);
    arrow_ = bubble_->add<Sprite>("Story/text_arrow.png");
}

void StoryActor::openDialog(const std::string& bubbleImage, const std::string& line, float fontSize, float textX) {
    // build must have run before this, since the bubble, text and arrow are created there.
    bubble_->stopAllActions();
    bubble_->setSpriteFrame(bubbleImage);
    bubble_->setVisible(true);

    text_->setString("");
    text_->setFontSize(fontSize);
    text_->setString(line);
    text_->placeAt(Anchor::TopLeft, {textX, bubble_->height() - 15});
    for (int i = 0; i < text_->getStringLength(); ++i) {
        if (Node* letter = text_->getLetter(i)) letter->setOpacity(0);
    }
}

void StoryActor::placeArrow(Vec2 inset, bool wanted) {
    arrow_->stopAllActions();
    arrow_->placeAt(Anchor::BottomRight, {bubble_->width() - inset.x, inset.y});
    arrow_->setVisible(wanted);
    arrow_->setOpacity(0);
    arrow_->runAction(repeatForever(sequence(jumpBy(0.1f, {}, 10, 1), delay(0.3f))));
}

Action StoryActor::startTyping(float letterSeconds, bool autoAdvance) {
    speaking_ = true;
    schedule(speakKey_, letterSeconds, [this, autoAdvance] { speaking(autoAdvance); });
    // Twenty letters at 0.05 s give a wait of 1 s. The timer itself runs two ticks longer: one
    // that finds nothing left to type, and one that stops it.
    return delay(static_cast<float>(text_->getStringLength()) * letterSeconds);
}

void StoryActor::speaking(bool autoAdvance) {
    if (!speaking_) {
        unschedule(speakKey_);
        // Comes a tick after the line is complete, even if a tap completed it, so that tap cannot
        // also go on to the next step.
        if (autoAdvance && onSpoken_) onSpoken_();
    } else if (Node* letter = nextUntypedLetter()) {
        letter->setOpacity(255);
    } else {
        tapToFinish();
    }
}

Node* StoryActor::nextUntypedLetter() const {
    for (int i = 0; i < text_->getStringLength(); ++i) {
        Node* letter = text_->getLetter(i);
        // Positions without a letter node are passed over, so they cost no tick.
        if (letter && letter->getOpacity() != 255) return letter;
    }
    return nullptr;
}

void StoryActor::tapToFinish() {
    // Without a line in progress, a tap must not light the arrow.
    if (!speaking_) return;
    while (Node* letter = nextUntypedLetter()) letter->setOpacity(255);
    arrow_->setOpacity(255);
    speaking_ = false;
}

void StoryActor::closeDialog() {
    // A timer that is still running finds no letter in the empty text and stops itself within two
    // ticks.
    text_->setString("");
    bubble_->setVisible(false);
}

void StoryActor::stopBody() {
    body_->stopAllActions();
    // A bob or a shake that is cut short must not leave the body off its mark.
    body_->setPosition({});
}

void StoryActor::pose(const std::string& image) {
    stopBody();
    body_->setSpriteFrame(image);
}

void StoryActor::loopFrames(std::string_view pattern, int last, float secondsPerFrame) {
    // The pose comes first, because it stops the old actions; run after the loop, it would stop
    // that too.
    pose(format(pattern, 0));
    body_->runAction(repeatForever(animate(pattern, 0, last, secondsPerFrame)));
}

Action StoryActor::onBody(Action action) const {
    return targeted(body_, std::move(action));
}

}  // namespace quorravel
