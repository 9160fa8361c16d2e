// The three languages say the same things, in characters that their fonts can show.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>

#include <map>
#include <regex>

#include "content/BuiltAssets.h"
#include "engine/base/Utf8.h"

namespace quorravel {
namespace {

// Each text under its address, such as "SHOP_TEXT_DATA[1][0]".
using Texts = std::map<std::string, std::string>;

// Walks nested arrays and appends the element's index at each level, so a string inside two arrays
// lands under an address like KEY[1][0]. Anything else, such as a number or an object, fails the
// test but does not stop the walk.
void collect(const rapidjson::Value& value, const std::string& address, Texts& texts) {
    if (value.IsArray()) {
        for (unsigned i = 0; i < value.Size(); ++i) collect(value[i], address + '[' + std::to_string(i) + ']', texts);
    } else if (value.IsString()) {
        texts[address] = value.GetString();
    } else {
        ADD_FAILURE() << address << " is no text";
    }
}

// Both files fill one map, so a key found in both would keep only the story's text.
Texts textsIn(const std::string& language) {
    Texts texts;
    for (const char* stem : {"data/gameText_", "data/story_"}) {
        const rapidjson::Document file = built::json(stem + language + ".json");
        for (const auto& [key, value] : file.GetObject()) collect(value, key.GetString(), texts);
    }
    // Loops over an empty map would pass without checking a single text.
    EXPECT_FALSE(texts.empty());
    return texts;
}

std::vector<std::string> matches(const std::string& text, const std::regex& pattern) {
    return {std::sregex_token_iterator(text.begin(), text.end(), pattern), {}};
}

TEST(Wording, TranslationsHaveTheSameTextsAndFormatArguments) {
    // Finds %d, %.2f, %lld, %1$s and %%. The finds are compared in order, so a translation that
    // turns "%d %s" into "%s %d" fails.
    const std::regex argument(R"(%(\d\$)?[\d.]*l*[a-z%])");
    const Texts japanese = textsIn("JP");
    for (const char* language : {"ZH", "SH"}) {
        Texts translated = textsIn(language);
        EXPECT_EQ(translated.size(), japanese.size()) << language;
        for (const auto& [address, text] : japanese) {
            // Has to stop the test when the address is missing, because operator[] below would
            // quietly insert an empty text.
            ASSERT_TRUE(translated.contains(address)) << language << ' ' << address;
            EXPECT_EQ(translated[address].empty(), text.empty()) << language << ' ' << address;
            EXPECT_EQ(matches(translated[address], argument), matches(text, argument)) << language << ' ' << address;
        }
    }
}

TEST(Wording, ColourTagsAreClosedAndNotNested) {
    // Matches one tag pair without braces inside it. The removal is a single pass, so of two
    // nested pairs only the inner one goes and the outer braces stay behind to be found.
    const std::regex span(R"(\{tag="\w+"\}[^{}]*\{/tag\})");
    for (const char* language : built::languageCodes) {
        for (const auto& [address, text] : textsIn(language)) {
            EXPECT_EQ(std::regex_replace(text, span, "").find_first_of("{}"), std::string::npos)
                << language << ' ' << address << ": " << text;
        }
    }
}

TEST(Wording, EveryCharacterIsInItsFont) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    // A std::string, so that == compares characters and not pointers.
    for (const std::string language : built::languageCodes) {
        const char* font = language == "JP" ? "fonts/Kosugi-Regular.ttf" : "fonts/SourceHanSansTC-Normal.otf";
        FT_Face face = nullptr;
        ASSERT_EQ(FT_New_Face(library, built::path(font).c_str(), 0, &face), 0) << font;
        Texts texts = textsIn(language);
        texts["written by the code"] = "＋－Ｇ？";
        for (const auto& [address, text] : texts) {
            const auto characters = decodeUtf8(text);
            ASSERT_TRUE(characters) << language << ' ' << address;
            for (char32_t character : *characters) {
                // FreeType returns index 0 for a character that the font lacks. A line break needs
                // no glyph.
                EXPECT_TRUE(character == '\n' || FT_Get_Char_Index(face, character) != 0)
                    << language << ' ' << address << " needs U+" << std::hex << static_cast<unsigned>(character);
            }
        }
    }
    // Also releases the faces that the loop opened.
    FT_Done_FreeType(library);
}

}  // namespace
}  // namespace quorravel
