/*
 * Shows text in a child label, with tagged spans that can be coloured apart from the rest.
 * setString takes the markers out, fills the label, corrects the line spacing and ends in
 * adaptRenderer, which fits label and widget to each other. Changes of font, size, line height,
 * horizontal alignment and area end there too. It also sets normalScale_, from which the press
 * effect works out its scale.
 */
#include "ui/widgets/SmartText.h"

#include <algorithm>

#include "core/GameConstant.h"
#include "engine/base/Files.h"
#include "engine/base/Utf8.h"

namespace quorravel {
namespace {

constexpr std::u32string_view OPENING_MARKER = U"{tag=\"";
constexpr std::u32string_view NAME_TERMINATOR = U"\"}";
constexpr std::u32string_view CLOSING_MARKER = U"{/tag}";

constexpr float PRESSED_SCALE_OFFSET = 0.5f;
/// The Chinese font sets its lines 1.45 em apart; this brings them back to about one.
constexpr float CHINESE_LINE_FACTOR = 0.7f;

/// Takes the markers out of a text and notes their spans. False when the markup is malformed.
bool stripMarkup(std::u32string& text, std::vector<SmartText::TagRange>& ranges) {
    constexpr auto NONE = std::u32string::npos;
    // Each opening marker is paired with the first closing one, so tags must not be nested. Spans
    // noted earlier stay valid because later markers lie further on.
    for (auto start = text.find(OPENING_MARKER); start != NONE; start = text.find(OPENING_MARKER)) {
        text.erase(start, OPENING_MARKER.size());

        const auto nameEnd = text.find(NAME_TERMINATOR);
        // The search runs from the beginning, so a terminator before the start is a stray one and
        // makes the text malformed.
        if (nameEnd == NONE || nameEnd < start) return false;
        const std::u32string name = text.substr(start, nameEnd - start);
        text.erase(start, name.size() + NAME_TERMINATOR.size());

        const auto end = text.find(CLOSING_MARKER);
        if (end == NONE || end < start) return false;
        text.erase(end, CLOSING_MARKER.size());

        // Counted in characters, not bytes, to match the letter indices, with the end exclusive: a
        // tag around the first two letters of "Hi!" gives 0 to 2.
        ranges.push_back({encodeUtf8(name), static_cast<int>(start), static_cast<int>(end)});
    }
    return true;
}

}  // namespace

SmartText::SmartText() : label_(addAt<Label>(-1)) {
    label_->setFontSize(fontSize_);
}

SmartText::SmartText(const std::string& text, const std::string& fontName, float fontSize) : SmartText() {
    setFontName(fontName);
    setFontSize(fontSize);
    setString(text);
}

Ref<SmartText> SmartText::clone() const {
    const auto copy = create<SmartText>(getString(), fontName_, fontSize_);
    copy->setTextColor(getTextColor());
    copy->setTouchScaleChangeEnabled(growsWhenPressed_);
    copy->setTextVerticalAlignment(getTextVerticalAlignment());
    copy->setTextHorizontalAlignment(getTextHorizontalAlignment());
    if (getTextAreaSize() != Size{}) copy->setTextAreaSize(getTextAreaSize());
    // Copied after the text area, which may have overwritten it, and before the next call, which
    // lays the text out with it.
    copy->customSize_ = customSize_;
    copy->ignoreContentAdaptWithSize(followsText_);
    if (getLabelEffectType() == LabelEffect::Outline) copy->enableOutline(getEffectColor(), getOutlineSize());
    if (getLabelEffectType() == LabelEffect::Glow) copy->enableGlow(getEffectColor());
    if (isShadowEnabled()) copy->enableShadow(getShadowColor(), getShadowOffset(), getShadowBlurRadius());
    return copy;
}

void SmartText::setString(const std::string& text) {
    if (text == label_->getString()) return;
    auto characters = decodeUtf8(text);
    // Text that is not valid UTF-8 leaves the old text and its tags in place.
    if (!characters) return;

    tagRanges_.clear();
    const bool wellFormed = stripMarkup(*characters, tagRanges_);
    // Emptied first, so that the letters are new, and uncoloured, even when the same words come back.
    label_->setString({});
    label_->setString(wellFormed ? encodeUtf8(*characters) : "ERROR");
    label_->enableBold();
    correctLineHeight();
    adaptRenderer();
}

void SmartText::setTextColor(std::string_view tag, Color color) {
    for (const TagRange& range : tagRanges_) {
        // Several spans may share a name, and all of them are coloured.
        if (range.name != tag) continue;
        for (int index = range.start; index < range.end; ++index) colorLetter(index, color);
    }
}

void SmartText::setTextColor(Color color) {
    if (tagRanges_.empty()) {
        label_->setTextColor(color);
        return;
    }
    // With tags present, letters are coloured one by one, so that those inside a span keep the
    // colour of their tag.
    for (int index = 0; index < getStringLength(); ++index) {
        const auto holdsIndex = [index](const TagRange& range) { return range.start <= index && index < range.end; };
        if (std::ranges::none_of(tagRanges_, holdsIndex)) colorLetter(index, color);
    }
}

void SmartText::colorLetter(int index, Color color) {
    if (Node* letter = getLetter(index)) letter->setColor(color);
}

void SmartText::setFontName(const std::string& name) {
    fontName_ = name;
    // A name that is no existing file is taken for a system font; enableGlow later depends on this
    // choice.
    type_ = files().exists(name) ? Type::FontFile : Type::System;
    if (type_ == Type::FontFile) {
        label_->setFontFile(name);
    } else {
        label_->setSystemFontName(name);
    }
    adaptRenderer();
}

void SmartText::setFontSize(float size) {
    fontSize_ = size;
    label_->setFontSize(size);
    adaptRenderer();
}

void SmartText::setLineHeight(float extra) {
    label_->setLineHeight(fontSize_ + extra);
    adaptRenderer();
}

void SmartText::setTextAreaSize(Size size) {
    label_->setDimensions(size);
    if (!followsText_) customSize_ = size;
    adaptRenderer();
}

void SmartText::setTextHorizontalAlignment(TextHAlignment alignment) {
    // This puts the letters back where the font wants them.
    label_->setHorizontalAlignment(alignment);
    correctLineHeight();
    adaptRenderer();
}

void SmartText::correctLineHeight() {
    if (fontName_ != FONT_CHINESE) return;
    for (int index = 0; index < getStringLength(); ++index) {
        // Multiplies the present position, so it must follow a fresh layout: a letter at 100 goes
        // to 70, and a second run would take it to 49.
        if (Node* letter = getLetter(index)) letter->setPositionY(letter->getPositionY() * CHINESE_LINE_FACTOR);
    }
    // The height has to shrink with the lines: three lines at size 24 make 72.
    label_->setContentSize({label_->width(), fontSize_ * static_cast<float>(label_->getStringNumLines())});
}

void SmartText::ignoreContentAdaptWithSize(bool ignore) {
    followsText_ = ignore;
    adaptRenderer();
}

void SmartText::setContentSize(Size size) {
    // Kept even while the widget follows its text, and used once that is switched off.
    customSize_ = size;
    adaptRenderer();
}

Size SmartText::getAutoRenderSize() {
    if (followsText_) return label_->getContentSize();
    const Size confined = label_->getDimensions();
    // Lifts the limits for a moment to measure the text unconfined; they are put back before
    // returning.
    label_->setDimensions({});
    const Size free = label_->getContentSize();
    label_->setDimensions(confined);
    return free;
}

void SmartText::adaptRenderer() {
    normalScale_ = {1, 1};
    if (followsText_) {
        // The base class is named because this class's own setContentSize calls adaptRenderer,
        // which would recurse without end.
        Widget::setContentSize(label_->getContentSize());
    } else {
        Widget::setContentSize(customSize_);
        label_->setDimensions(customSize_);
        // An empty label would mean dividing by zero, so the scale stays at 1.
        if (label_->width() > 0 && label_->height() > 0) {
            // Stretches the label to the box, each axis on its own: a label of 100 by 50 in a box
            // of 200 by 50 gets 2 and 1.
            normalScale_ = {width() / label_->width(), height() / label_->height()};
        }
    }
    label_->setScale(normalScale_.x, normalScale_.y);
    label_->setPosition(getContentSize().center());
}

void SmartText::enableShadow(Color color, Size offset, int blurRadius) {
    label_->enableShadow(color, offset, blurRadius);
}

void SmartText::enableGlow(Color color) {
    if (type_ == Type::FontFile) label_->enableGlow(color);
}

void SmartText::onPressStateChanged(PressState state) {
    if (!growsWhenPressed_ || state == PressState::Disabled) return;
    // Added to the normal scale and not to the current one, so repeated presses do not build up: 2
    // becomes 2.5 and goes back to 2.
    const float offset = state == PressState::Pressed ? PRESSED_SCALE_OFFSET : 0;
    label_->setScale(normalScale_.x + offset, normalScale_.y + offset);
}

}  // namespace quorravel
