/*
 * Measures characters in ems and rasterizes glyphs through FreeType when first asked for, keeping
 * both results. Glyphs are packed in rows, or shelves, on square pages that serve as textures. The
 * cache holds one font for each file name, all on one FreeType library.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <utility>

#include "engine/base/Files.h"

namespace quorravel {

namespace {
constexpr int PAGE_SIDE = 512;
/// Clear texels round each glyph, so that filtering never picks up a neighbour.
constexpr int MARGIN = 1;
/// FreeType counts in 64ths of a pixel.
constexpr int SUBPIXELS = 64;
constexpr float BOLD_EMS = 0.028f;
}  // namespace

Font::Font(FT_Library library, const std::string& path) : library_(library) {
    if (path.empty() || FT_New_Face(library, path.c_str(), 0, &face_) != 0) face_ = nullptr;
    // The metrics below divide by `units_per_EM`, which has a meaning only for scalable faces.
    if (face_ && !FT_IS_SCALABLE(face_)) FT_Done_Face(std::exchange(face_, nullptr));
}

Font::~Font() {
    if (face_) FT_Done_Face(face_);
}

bool Font::hasGlyph(char32_t character) const {
    return face_ && FT_Get_Char_Index(face_, character) != 0;
}

float Font::ascent() const {
    return face_ ? static_cast<float>(face_->ascender) / face_->units_per_EM : 0.8f;
}

// The descender is negative below the baseline, so subtracting adds it: 1600 and -400 at 2000
// units to the em give 1.
float Font::lineHeight() const {
    return face_ ? static_cast<float>(face_->ascender - face_->descender) / face_->units_per_EM : 1;
}

float Font::advance(char32_t character) {
    if (!face_) return character < 0x80 ? 0.5f : 1;
    const auto [entry, isNew] = advances_.try_emplace(character);
    if (isNew) {
        FT_Fixed units = 0;
        // Unscaled, the advance comes in font units, whatever size `rasterize` last set on the
        // face.
        FT_Get_Advance(face_, FT_Get_Char_Index(face_, character), FT_LOAD_NO_SCALE, &units);
        entry->second = static_cast<float>(units) / face_->units_per_EM;
    }
    return entry->second;
}

const Glyph& Font::glyph(char32_t character, GlyphStyle style) {
    // The empty glyph goes in first and stays if there is no face; a failed rasterizing is kept
    // too and not tried again.
    const auto [entry, isNew] = glyphs_.try_emplace({character, style});
    if (isNew && face_) entry->second = rasterize(character, style);
    return entry->second;
}

Glyph Font::rasterize(char32_t character, GlyphStyle style) {
    FT_Glyph shape = nullptr;
    if (FT_Set_Char_Size(face_, 0, std::lround(style.size * SUBPIXELS), 0, 0) != 0 ||
        FT_Load_Char(face_, character, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) {
        return {};
    }
    if (style.bold) {
        // At size 50 this is 90 units, about 1.4 pixels. Emboldening grows the outline right and
        // up, so it is moved back by half, 45, to stay centred.
        const FT_Pos strength = std::lround(style.size * BOLD_EMS * SUBPIXELS);
        FT_Outline_Embolden(&face_->glyph->outline, strength);
        FT_Outline_Translate(&face_->glyph->outline, -strength / 2, -strength / 2);
    }
    if (FT_Get_Glyph(face_->glyph, &shape) != 0) return {};
    if (style.spread > 0) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(library_, &stroker);
        FT_Stroker_Set(stroker, style.spread * SUBPIXELS, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&shape, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Takes ownership only now, because the stroking and the conversion each replace `shape` and
    // free the one before.
    const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
    if (!drawn) return {};

    const auto& picture = *reinterpret_cast<FT_BitmapGlyph>(shape);
    const FT_Bitmap& bitmap = picture.bitmap;
    const int columns = static_cast<int>(bitmap.width), rows = static_cast<int>(bitmap.rows);
    const int width = columns + 2 * MARGIN, height = rows + 2 * MARGIN;
    if (width > PAGE_SIDE || height > PAGE_SIDE) return {};

    const Vec2 corner = reserve(width, height);
    for (int y = 0; y < rows; ++y) {
        // For a corner at (100, 40) the first texel is at 41 * 512 + 101 = 21093, inside the
        // margin.
        Color* row =
            &page_->pixels[(static_cast<int>(corner.y) + MARGIN + y) * PAGE_SIDE + static_cast<int>(corner.x) + MARGIN];
        for (int x = 0; x < columns; ++x) {
            const std::uint8_t coverage = bitmap.buffer[y * bitmap.pitch + x];
            // Coverage in all four channels is white with premultiplied alpha.
            row[x] = {coverage, coverage, coverage, coverage};
        }
    }
    // The texture uploaded before lacks this glyph, so it is dropped.
    pageTexture_->upload.reset();
    return {pageTexture_, {corner, {width, height}}, {picture.left - MARGIN, picture.top - rows - MARGIN}};
}

Vec2 Font::reserve(int width, int height) {
    // At pen 490 a glyph 30 wide would end at 520, past 512, so it starts a new shelf below the
    // tallest glyph of this one.
    if (penX_ + width > PAGE_SIDE) {
        shelfTop_ += std::exchange(shelfHeight_, 0);
        penX_ = 0;
    }
    if (!page_ || shelfTop_ + height > PAGE_SIDE) {
        page_ =
            std::make_shared<Image>(Image{PAGE_SIDE, PAGE_SIDE, std::vector(PAGE_SIDE * PAGE_SIDE, Color{0, 0, 0, 0})});
        // The texture's loader shares the page's pixels, so they outlive `page_` moving on to a
        // new page.
        pageTexture_ = std::make_shared<Texture>(Size{PAGE_SIDE, PAGE_SIDE}, [page = page_] { return *page; });
        penX_ = shelfTop_ = shelfHeight_ = 0;
    }
    shelfHeight_ = std::max(shelfHeight_, height);
    return {std::exchange(penX_, penX_ + width), shelfTop_};
}

FontCache::FontCache() {
    FT_Init_FreeType(&library_);
}

FontCache::~FontCache() {
    // The fonts must go first: each releases its face, which the library would otherwise already
    // have destroyed.
    fonts_.clear();
    FT_Done_FreeType(library_);
}

Font& FontCache::get(const std::string& file) {
    if (const auto known = fonts_.find(file); known != fonts_.end()) return known->second;
    // A font that fails to load is entered too, so its file is reported missing once.
    Font& font = fonts_.try_emplace(file, library_, files().find(file)).first->second;
    if (!file.empty() && !font.isLoaded()) files().reportMissing("font", file);
    return font;
}

}  // namespace quorravel
