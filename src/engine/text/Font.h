#pragma once

#include <compare>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/Texture.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace quorravel {

struct GlyphStyle {
    float size = 0;
    bool bold = false;
    /// How far the shape is grown on every side, for an outline.
    int spread = 0;

    auto operator<=>(const GlyphStyle&) const = default;
};

/// A white picture of one character.
struct Glyph {
    std::shared_ptr<Texture> texture;
    Rect source;
    /// From the pen, on the baseline, to the picture's bottom-left corner.
    Vec2 offset;
};

/// One font file: its measures, in ems, and its glyphs, which are drawn into shared pages when first needed. A font
/// without a file has plausible measures and no glyphs.
class Font {
public:
    Font(FT_LibraryRec_* library, const std::string& path);
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;
    ~Font();

    bool isLoaded() const { return face_ != nullptr; }
    bool hasGlyph(char32_t character) const;
    float ascent() const;
    float lineHeight() const;
    float advance(char32_t character);
    const Glyph& glyph(char32_t character, GlyphStyle style);

private:
    Glyph rasterize(char32_t character, GlyphStyle style);
    /// Finds room on the current page, or on a new one, and returns its top-left corner.
    Vec2 reserve(int width, int height);

    FT_LibraryRec_* library_;
    FT_FaceRec_* face_ = nullptr;
    std::map<char32_t, float> advances_;
    std::map<std::tuple<char32_t, GlyphStyle>, Glyph> glyphs_;

    std::shared_ptr<Image> page_;
    std::shared_ptr<Texture> pageTexture_;
    int penX_ = 0, shelfTop_ = 0, shelfHeight_ = 0;
};

/// Opens each font file once.
class FontCache {
public:
    FontCache();
    FontCache(const FontCache&) = delete;
    FontCache& operator=(const FontCache&) = delete;
    ~FontCache();

    /// The empty name gives the font without a file; so does a missing or broken one, which is reported.
    Font& get(const std::string& file);

private:
    FT_LibraryRec_* library_ = nullptr;
    std::map<std::string, Font> fonts_;
};

FontCache& fonts();

}  // namespace quorravel
