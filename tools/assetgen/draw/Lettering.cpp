/*
 * Turns a line of UTF-8 text into one vector outline. Each code point is looked up in the face for
 * the wanted language, its glyph is loaded in font units and thickened if need be, and its
 * contours are appended to a single Shape, which is centred and scaled at the end. The faces are
 * shared between calls, so a mutex is held from the choice of face until the result is ready.
 */
#include "draw/Lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <bit>
#include <mutex>
#include <stdexcept>
#include <string>

namespace quorravel::art {
namespace {

// The three typefaces, opened once. FreeType lets only one thread use a face at a time.
class Typefaces {
public:
    Typefaces() {
        // Positions within the font collection. The order of faces_ instead follows Language,
        // because of() uses the enum value as an index: JP 0, ZH 1, SH 2.
        constexpr int simplifiedFace = 2;
        constexpr int traditionalFace = 3;
        if (FT_Init_FreeType(&library_) != 0 || FT_New_Face(library_, JAPANESE_FONT, 0, &faces_[0]) != 0 ||
            FT_New_Face(library_, CHINESE_BOLD_FONTS, traditionalFace, &faces_[1]) != 0 ||
            FT_New_Face(library_, CHINESE_BOLD_FONTS, simplifiedFace, &faces_[2]) != 0) {
            throw std::runtime_error("cannot open the fonts");
        }
    }
    ~Typefaces() { FT_Done_FreeType(library_); }

    FT_Face of(Language language) const { return faces_[static_cast<int>(language)]; }

    std::mutex inUse;

private:
    FT_Library library_ = nullptr;
    FT_Face faces_[3] = {};
};

// Removes the first UTF-8 character from a text that must not be empty. The leading one bits of
// the first byte give the length: E3 81 82 has three, so 3, 1 and 2 are joined six bits at a time
// into U+3042. A sequence cut short makes at() throw.
char32_t takeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const int length = lead < 0x80 ? 1 : std::countl_one(lead);
    char32_t codePoint = length == 1 ? lead : lead & 0x7f >> length;
    for (int i = 1; i < length; ++i) {
        codePoint = codePoint << 6 | (text.at(i) & 0x3f);
    }
    text.remove_prefix(length);
    return codePoint;
}

void trace(FT_Outline& outline, Shape& shape) {
    // FreeType's y axis points up and Shape's points down, hence the minus sign.
    static constexpr auto at = [](const FT_Vector* vector) { return Point{vector->x, -vector->y}; };
    static constexpr auto pen = [](void* user) { return static_cast<Shape*>(user); };
    FT_Outline_Funcs steps{};
    steps.move_to = [](const FT_Vector* to, void* user) {
        // Closing only sets a flag on the contour, so the curves that follow are still added to
        // it.
        pen(user)->moveTo(at(to)).close();
        return 0;
    };
    steps.line_to = [](const FT_Vector* to, void* user) {
        pen(user)->lineTo(at(to));
        return 0;
    };
    steps.conic_to = [](const FT_Vector* control, const FT_Vector* to, void* user) {
        pen(user)->quadTo(at(control), at(to));
        return 0;
    };
    steps.cubic_to = [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* user) {
        pen(user)->curveTo(at(first), at(second), at(to));
        return 0;
    };
    FT_Outline_Decompose(&outline, &steps, &shape);
}

}  // namespace

Shape lettering(std::string_view text, double size, Language language) {
    static Typefaces typefaces;
    const std::lock_guard lock(typefaces.inUse);
    FT_Face face = typefaces.of(language);
    const double em = face->units_per_EM;
    // The Japanese face has no bold cut, so its strokes are thickened to match the Chinese one.
    const auto thickening = static_cast<FT_Pos>(language == Language::JP ? em * 0.026 : 0);

    Shape shape;
    FT_Pos advance = 0;
    for (std::string_view rest = text; !rest.empty();) {
        const FT_UInt glyph = FT_Get_Char_Index(face, takeCodePoint(rest));
        if (glyph == 0 || FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) != 0) {
            throw std::runtime_error(std::string("the ") + code(language) + " font lacks a character of " +
                                     std::string(text));
        }
        FT_Outline& outline = face->glyph->outline;
        FT_Outline_Embolden(&outline, thickening);
        FT_Outline_Translate(&outline, advance, -thickening / 2);
        trace(outline, shape);
        advance += face->glyph->metrics.horiAdvance + thickening / 2;
    }
    constexpr double middleAboveBaseline = 0.38;
    // With 1000 units to the em and size 50, the outline moves down 380 units and shrinks to a
    // twentieth, which leaves the baseline at y = 19.
    return shape.moved(-shape.bounds().centre().x, em * middleAboveBaseline).scaled(size / em);
}

}  // namespace quorravel::art
