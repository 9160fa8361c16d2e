/*
 * Checks formatting, JSON, layered settings and UTF-8 where input stops fitting, so that callers
 * get a fallback or a refusal.
 */
#include "engine/EngineTest.h"
#include "engine/base/Format.h"
#include "engine/base/Utf8.h"

namespace quorravel {
namespace {

TEST(Format, PatternThatDoesNotFitItsArgumentsIsLoggedAndReturned) {
    const Sandbox sandbox;
    // 2.25 is exact in binary, so the tie rounds to the even digit, 2.2; the last number exceeds
    // 32 bits.
    EXPECT_EQ(format("%02d %s %.1f%% %d", 7, std::string("剣"), 2.25f, 5'000'000'000), "07 剣 2.2% 5000000000");
    for (const char* pattern : {"%s %s", "%d", "%n"}) EXPECT_EQ(format(pattern, "text"), pattern);
    EXPECT_EQ(sandbox.errors().size(), 3u);
}

TEST(Json, AnythingAbsentOrOfTheWrongTypeGivesTheFallback) {
    const Json list = Json::parse(R"({"list": [1, 1.5, 3000000000, "4"]})")["list"];
    // 1.5 is no integer, 3000000000 exceeds an int, "4" is a string, and -1 and 4 lie outside the
    // list.
    for (int index = -1; index <= 4; ++index) EXPECT_EQ(list[index].asInt(9), index == 0 ? 1 : 9);
    EXPECT_TRUE(list["no"][3]["such"].isNull());
    EXPECT_TRUE(Json::parse(std::string(1'000'000, '[')).isNull());
    EXPECT_EQ(Json::parse(Json::quote("\"\\\n剣")).asString(), "\"\\\n剣");
}

TEST(Settings, LastLayerThatHasANameDecides) {
    Settings layers;
    layers.overlay(Json::parse(R"({"ads": {"id": "a", "unit": "b"}})"));
    layers.overlay(Json::parse(R"({"ads": {"id": ""}})"));
    EXPECT_EQ(layers.getString("ads.id"), "");
    EXPECT_EQ(layers.getString("ads.unit"), "b");
}

TEST(Utf8, RoundTripsEveryLengthAndRefusesMalformedText) {
    EXPECT_EQ(decodeUtf8("aé剣🗡"), U"aé剣🗡");
    EXPECT_EQ(encodeUtf8(U"aé剣🗡"), "aé剣🗡");
    // In order: a lone continuation byte, a sequence cut short, an overlong slash, a surrogate, a
    // code point above U+10FFFF.
    for (const char* text : {"\x80", "\xE5\x89", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        EXPECT_FALSE(decodeUtf8(text));
    }
}

}  // namespace
}  // namespace quorravel
