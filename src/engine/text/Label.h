#pragma once

#include <string>
#include <vector>

#include "engine/scene/Node.h"

namespace quorravel {

class Font;
struct GlyphStyle;

enum class TextHAlignment { Left, Center, Right };
enum class TextVAlignment { Top, Center, Bottom };
enum class LabelEffect { Normal, Outline, Shadow, Glow, Bold, All };

/// Text in a font, anchored at its middle. Lines are spaced by the font's own metrics unless a height is set.
///
/// Every visible character is a child node, so it can be coloured, faded and moved by itself. A letter's position is
/// the middle of its cell, so all letters of a line have the same y. Setting the text or the font makes new letters;
/// changing only the layout (size, alignment, line height, dimensions) puts the same letters back in their places.
class Label : public Node {
public:
    Label();
    Label(const std::string& text, const std::string& fontName, float fontSize);

    /// Text that is not UTF-8 is ignored.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    /// In code points, blanks and line breaks included.
    int getStringLength() const { return static_cast<int>(letters_.size()); }
    int getStringNumLines() const { return lineCount_; }
    /// Null for a blank, a line break and an index outside the text.
    Node* getLetter(int index) const;

    /// A font file among the assets. One that is missing is reported, and draws nothing.
    void setFontFile(const std::string& file);
    /// A font of the system by name. No host here has any, so the label has letters and a size but draws nothing, and
    /// the name is reported as a missing font.
    void setSystemFontName(const std::string& name);
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }

    /// Multiplies the letters' own colours.
    void setTextColor(Color color) { textColor_ = color; }
    Color getTextColor() const { return textColor_; }

    void setLineHeight(float height);
    float getLineHeight() const;
    /// A width wraps the text; a side that is 0 follows the text.
    void setDimensions(Size dimensions);
    Size getDimensions() const { return dimensions_; }
    void setHorizontalAlignment(TextHAlignment alignment);
    void setVerticalAlignment(TextVAlignment alignment);
    TextHAlignment getHorizontalAlignment() const { return horizontal_; }
    TextVAlignment getVerticalAlignment() const { return vertical_; }

    // Effects change neither the letters' places nor the size. Outline and glow replace one another.

    void enableBold() { bold_ = true; }
    void enableOutline(Color color, int width);
    void enableGlow(Color color);
    void enableShadow(Color color, Size offset, int blurRadius);
    void disableEffect(LabelEffect effect = LabelEffect::All);
    /// Normal, Outline or Glow.
    LabelEffect getLabelEffectType() const { return effect_; }
    Color getEffectColor() const { return effectColor_; }
    int getOutlineSize() const { return outlineSize_; }
    bool isShadowEnabled() const { return shadow_.has_value(); }
    Color getShadowColor() const { return shadow_.value_or(Shadow{}).color; }
    Size getShadowOffset() const { return shadow_.value_or(Shadow{}).offset; }
    int getShadowBlurRadius() const { return shadow_.value_or(Shadow{}).blurRadius; }

    std::string getShownText() const override { return text_; }

protected:
    void draw(DrawList& list, const DrawContext& context) override;

private:
    struct Shadow {
        Color color = Color::BLACK;
        Size offset;
        int blurRadius = 0;
    };

    void makeLetters();
    void layOut();
    void drawLetters(DrawList& list, const DrawContext& context, GlyphStyle style, Color color, bool ownColors);

    std::string text_;
    std::u32string codePoints_;
    std::vector<Ref<Node>> letters_;
    Font* font_ = nullptr;
    float fontSize_ = 12;
    float lineHeight_ = 0;
    int lineCount_ = 0;
    Size dimensions_;
    TextHAlignment horizontal_ = TextHAlignment::Left;
    TextVAlignment vertical_ = TextVAlignment::Top;
    Color textColor_;
    bool bold_ = false;
    LabelEffect effect_ = LabelEffect::Normal;
    Color effectColor_ = Color::BLACK;
    int outlineSize_ = 0;
    std::optional<Shadow> shadow_;
};

/// One character of a label. The label draws it.
class Letter : public Node {};

}  // namespace quorravel
