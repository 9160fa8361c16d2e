#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Label.h"
#include "engine/widget/Widget.h"

namespace quorravel {

/// The game's one text widget. It is always bold, and its text may hold spans such as `{tag="coin"}12Ｇ{/tag}`: the
/// markers are not shown, and all spans of one name can be coloured together. Malformed markup shows "ERROR".
class SmartText : public Widget {
public:
    enum class Type { System, FontFile };

    /// A span of the shown text, in code points: [start, end).
    struct TagRange {
        std::string name;
        int start = 0;
        int end = 0;
        bool operator==(const TagRange&) const = default;
    };

    SmartText();
    SmartText(const std::string& text, const std::string& fontName, float fontSize);
    /// A new widget with this one's font, shown text, layout and effects.
    Ref<SmartText> clone() const;
    std::string getDescription() const { return "Label"; }

    /// Costs one comparison when the text is the one shown. Any other text loses the letters' colours.
    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    int getStringLength() const { return label_->getStringLength(); }
    const std::vector<TagRange>& getTagRanges() const { return tagRanges_; }
    /// Null for a blank, a line break and an index outside the text.
    Node* getLetter(int index) const { return label_->getLetter(index); }

    /// Colours the spans of one name, until the next text.
    void setTextColor(std::string_view tag, Color color);
    /// Colours what lies outside every span.
    void setTextColor(Color color);
    Color getTextColor() const { return label_->getTextColor(); }

    /// A font file among the assets, or else a font of the system.
    void setFontName(const std::string& name);
    const std::string& getFontName() const { return fontName_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    Type getType() const { return type_; }

    /// Sets the lines `extra` points farther apart than the font's size.
    void setLineHeight(float extra);
    void setTextAreaSize(Size size);
    Size getTextAreaSize() const { return label_->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment alignment);
    void setTextVerticalAlignment(TextVAlignment alignment) { label_->setVerticalAlignment(alignment); }
    TextHAlignment getTextHorizontalAlignment() const { return label_->getHorizontalAlignment(); }
    TextVAlignment getTextVerticalAlignment() const { return label_->getVerticalAlignment(); }

    /// At first the widget is as large as its text. Otherwise it keeps the size it is given and the text fills that.
    void ignoreContentAdaptWithSize(bool ignore);
    bool isIgnoreContentAdaptWithSize() const { return followsText_; }
    void setContentSize(Size size) override;
    /// The size that the text would have if nothing confined it.
    Size getAutoRenderSize();
    Label* getVirtualRenderer() const { return label_; }
    Size getVirtualRendererSize() const { return label_->getContentSize(); }

    void enableShadow(Color color = Color::BLACK, Size offset = {2, -2}, int blurRadius = 0);
    void enableOutline(Color color, int width = 1) { label_->enableOutline(color, width); }
    /// Only a font file can glow.
    void enableGlow(Color color);
    void disableEffect(LabelEffect effect = LabelEffect::All) { label_->disableEffect(effect); }
    bool isShadowEnabled() const { return label_->isShadowEnabled(); }
    Size getShadowOffset() const { return label_->getShadowOffset(); }
    int getShadowBlurRadius() const { return label_->getShadowBlurRadius(); }
    Color getShadowColor() const { return label_->getShadowColor(); }
    Color getEffectColor() const { return label_->getEffectColor(); }
    int getOutlineSize() const { return label_->getOutlineSize(); }
    LabelEffect getLabelEffectType() const { return label_->getLabelEffectType(); }

    /// Makes the text grow while it is pressed.
    void setTouchScaleChangeEnabled(bool enabled) { growsWhenPressed_ = enabled; }
    bool isTouchScaleChangeEnabled() const { return growsWhenPressed_; }

protected:
    void onPressStateChanged(PressState state) override;

private:
    void colorLetter(int index, Color color);
    void correctLineHeight();
    void adaptRenderer();

    Label* label_ = nullptr;
    std::string fontName_ = "Thonburi";
    float fontSize_ = 10;
    Type type_ = Type::System;
    std::vector<TagRange> tagRanges_;
    Size customSize_;
    Vec2 normalScale_{1, 1};
    bool followsText_ = true;
    bool growsWhenPressed_ = false;
};

}  // namespace quorravel
