/*
 * Turns UTF-8 text into child nodes, one for each character that is not blank, places them in
 * wrapped and aligned lines, and draws a glyph at each. New text or a new font goes through
 * makeLetters, which ends in layOut; a new size, line height, box or alignment needs just layOut.
 * Both codePoints_ and letters_ have one entry per code point, and layout and drawing use the same
 * index into the two. Effects and colours are merely stored until draw reads them.
 */
#include "engine/text/Label.h"

#include <algorithm>

#include "engine/base/Files.h"
#include "engine/base/Utf8.h"
#include "engine/render/DrawList.h"
#include "engine/text/Font.h"

namespace quorravel {

namespace {

constexpr int GLOW_SPREAD = 3;

// Control characters, tab and line break among them, count as blank and so get no letter.
bool isBlank(char32_t character) {
    return character <= U' ' || character == U'\u3000';
}

/// The characters from `first` up to `end`.
struct Line {
    std::size_t first = 0;
    std::size_t end = 0;
    // The sum of the advances, trailing blanks included, so a space at the end of a line shifts
    // centred text.
    float width = 0;
};

/// The share of the spare room that goes before the text.
template <class Alignment>
float leadingShare(Alignment alignment) {
    // Relies on the order of the enumerators: Left and Top give 0, Center 0.5, Right and Bottom 1.
    return static_cast<float>(alignment) / 2;
}

}  // namespace

// The empty name yields the font without a file, so font_ can be used before one is chosen.
Label::Label() : font_(&fonts().get({})) {
    Node::setAnchorPoint(Anchor::Center);
}

Label::Label(const std::string& text, const std::string& fontName, float fontSize) : Label() {
    fontSize_ = fontSize;
    font_ = &fonts().get(fontName);
    // Comes last, so that the letters are laid out once, with the size and font already in place.
    setString(text);
}

void Label::setString(const std::string& text) {
    std::optional<std::u32string> decoded = decodeUtf8(text);
    if (!decoded) return;
    text_ = text;
    codePoints_ = std::move(*decoded);
    makeLetters();
}

Node* Label::getLetter(int index) const {
    return index >= 0 && index < getStringLength() ? letters_[index].get() : nullptr;
}

void Label::setFontFile(const std::string& file) {
    font_ = &fonts().get(file);
    // The new letters are new nodes, so colours or positions given to the old ones are lost.
    makeLetters();
}

void Label::setSystemFontName(const std::string& name) {
    if (!name.empty()) files().reportMissing("font", name);
    setFontFile({});
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    layOut();
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    layOut();
}

float Label::getLineHeight() const {
    return lineHeight_ > 0 ? lineHeight_ : std::round(font_->lineHeight() * fontSize_);
}

void Label::setDimensions(Size dimensions) {
    dimensions_ = dimensions;
    layOut();
}

void Label::setHorizontalAlignment(TextHAlignment alignment) {
    horizontal_ = alignment;
    layOut();
}

void Label::setVerticalAlignment(TextVAlignment alignment) {
    vertical_ = alignment;
    layOut();
}

void Label::enableOutline(Color color, int width) {
    effect_ = LabelEffect::Outline;
    effectColor_ = color;
    outlineSize_ = width;
}

void Label::enableGlow(Color color) {
    effect_ = LabelEffect::Glow;
    effectColor_ = color;
    outlineSize_ = 0;
}

void Label::enableShadow(Color color, Size offset, int blurRadius) {
    shadow_ = Shadow{color, offset, blurRadius};
}

void Label::disableEffect(LabelEffect effect) {
    const auto named = [&](LabelEffect kind) { return effect == kind || effect == LabelEffect::All; };
    if (named(LabelEffect::Bold)) bold_ = false;
    if (named(LabelEffect::Shadow)) shadow_.reset();
    // Asking for Outline while Glow is on, or the reverse, changes nothing here.
    if (named(effect_)) {
        effect_ = LabelEffect::Normal;
        outlineSize_ = 0;
    }
}

void Label::makeLetters() {
    // Must come before the clear, or the old letters would remain children of the label.
    for (const Ref<Node>& letter : letters_) removeChild(letter);
    letters_.clear();
    for (const char32_t character : codePoints_) {
        // A blank keeps a null entry, so that later indexes still match codePoints_.
        letters_.emplace_back(isBlank(character) ? nullptr : add<Letter>());
        if (letters_.back()) letters_.back()->setAnchorPoint(Anchor::Center);
    }
    layOut();
}

void Label::layOut() {
    const auto advanceAt = [&](std::size_t i) {
        return codePoints_[i] < U' ' ? 0 : font_->advance(codePoints_[i]) * fontSize_;
    };

    // The game's languages may break anywhere, so wrapping does.
    std::vector<Line> lines(codePoints_.empty() ? 0 : 1);
    float widest = 0;
    for (std::size_t i = 0; i < codePoints_.size(); ++i) {
        // With a width of 50 and advances of 20, the third character would reach 60 and starts a
        // line. The check for a width above 0 lets a character wider than the box stay on the line
        // it opens.
        const bool full =
            dimensions_.width > 0 && lines.back().width > 0 && lines.back().width + advanceAt(i) > dimensions_.width;
        if (full) lines.push_back({i, i});
        lines.back().end = i + 1;
        widest = std::max(widest, lines.back().width += advanceAt(i));
        // The break belongs to the line it ends, so "a\n" counts as two lines.
        if (codePoints_[i] == U'\n') lines.push_back({i + 1, i + 1});
    }
    lineCount_ = static_cast<int>(lines.size());

    const float lineHeight = getLineHeight();
    const float textHeight = lineHeight * static_cast<float>(lineCount_);
    const Size size{dimensions_.width > 0 ? dimensions_.width : widest,
                    dimensions_.height > 0 ? dimensions_.height : textHeight};
    setContentSize(size);

    // Y grows upwards, so lines are placed from the top down. In a height of 100, two centred
    // lines of 20 get their middles at 100 - 60 / 2 - 10 = 60 and then 40.
    float middle = size.height - (size.height - textHeight) * leadingShare(vertical_) - lineHeight / 2;
    for (const Line& line : lines) {
        float pen = (size.width - line.width) * leadingShare(horizontal_);
        for (std::size_t i = line.first; i < line.end; pen += advanceAt(i++)) {
            if (!letters_[i]) continue;
            letters_[i]->setContentSize({advanceAt(i), fontSize_});
            letters_[i]->setPosition({pen + advanceAt(i) / 2, middle});
        }
        middle -= lineHeight;
    }
}

void Label::draw(DrawList& list, const DrawContext& context) {
    if (context.tint.a == 0) return;
    const int spread = effect_ == LabelEffect::Glow ? GLOW_SPREAD : outlineSize_;
    if (shadow_) {
        const Transform shift{1, 0, 0, 1, shadow_->offset.width, shadow_->offset.height};
        // The shadow grows with the outline or glow. The shift is applied inside the label's
        // transform, so the offset turns and scales with the label.
        drawLetters(list, {context.transform * shift, context.tint}, {fontSize_, bold_, spread + shadow_->blurRadius},
                    shadow_->color, false);
    }
    // All outlines first, so that none covers its neighbour's face.
    if (spread > 0) {
        const Color softness{255, 255, 255, static_cast<std::uint8_t>(effect_ == LabelEffect::Glow ? 110 : 255)};
        drawLetters(list, context, {fontSize_, bold_, spread}, effectColor_ * softness, false);
    }
    drawLetters(list, context, {fontSize_, bold_}, textColor_, true);
}

// At size 20, with a line height of 1.2 and an ascent of 0.9, the baseline lies 22 - 18 = 4 above
// the bottom of the letter's box.
void Label::drawLetters(DrawList& list, const DrawContext& context, GlyphStyle style, Color color, bool ownColors) {
    // From the bottom of a letter's box, which is one em high and centred on its line.
    const float baseline = (1 + font_->lineHeight()) / 2 * fontSize_ - font_->ascent() * fontSize_;
    for (std::size_t i = 0; i < letters_.size(); ++i) {
        const Node* letter = letters_[i];
        // A letter that was hidden or taken out of the label keeps its place in the text but is
        // not drawn.
        if (!letter || !letter->isVisible() || letter->getParent() != this) continue;
        Color own = ownColors ? letter->getColor() : Color::WHITE;
        own.a = static_cast<std::uint8_t>(letter->getOpacity());

        Transform place = context.transform * letter->getNodeToParentTransform() * Transform{1, 0, 0, 1, 0, baseline};
        // Glyphs are sharpest on whole points.
        place.tx = std::round(place.tx);
        place.ty = std::round(place.ty);
        const Glyph& glyph = font_->glyph(codePoints_[i], style);
        list.addPicture(place, {glyph.offset, glyph.source.size}, glyph.texture, glyph.source,
                        color * own * context.tint);
    }
}

}  // namespace quorravel
