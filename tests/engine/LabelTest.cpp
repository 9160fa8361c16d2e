#include "engine/text/Label.h"

#include <filesystem>

#include "engine/EngineTest.h"
#include "engine/base/Utf8.h"

namespace quorravel {
namespace {

constexpr const char* JAPANESE = "fonts/Kosugi-Regular.ttf";
constexpr const char* CHINESE = "fonts/SourceHanSansTC-Normal.otf";

struct Labels : EngineTest {
    Labels() {
        std::filesystem::create_directories(sandbox.path("assets"));
        std::filesystem::create_directory_symlink(QUORRAVEL_ASSET_DIR "/fonts", sandbox.path("assets/fonts"));
    }

    Label* addLabel(const std::string& text, const char* font, float size, Vec2 position = {200, 200}) {
        Label* label = scene->add<Label>(text, font, size);
        label->setPosition(position);
        return label;
    }

    struct Ink {
        int pixels = 0;
        Vec2 low{SIDE, SIDE}, high;
        Vec2 center() const { return (low + high) / 2; }
    };

    /// How much of the screen has exactly this colour, and where.
    Ink ink(Color color) {
        const Image screen = host->screenshot();
        Ink found;
        for (int y = 0; y < SIDE; ++y) {
            for (int x = 0; x < SIDE; ++x) {
                if (screen.at(x, SIDE - 1 - y) != color) continue;
                found = {found.pixels + 1,
                         {std::min<float>(found.low.x, x), std::min<float>(found.low.y, y)},
                         {std::max<float>(found.high.x, x + 1), std::max<float>(found.high.y, y + 1)}};
            }
        }
        return found;
    }
};

TEST_F(Labels, LettersAreIndexedByCodePointAndBlanksHaveNone) {
    Label* label = addLabel("剣 a\n盾", JAPANESE, 20);
    label->setString("\xff not text");
    for (int index = -1; index <= 5; ++index) trace += label->getLetter(index) ? 'L' : '-';
    EXPECT_EQ(trace, "-L-L-L-");
    EXPECT_EQ(label->getLetter(2)->getPosition(), Vec2(35, 30));
    EXPECT_EQ(label->getLetter(4)->getPosition(), Vec2(10, 10));
}

TEST_F(Labels, LinesAreSpacedByTheFontUnlessToldOtherwise) {
    EXPECT_EQ(addLabel("勇者\n王", JAPANESE, 100)->getContentSize(), Size(200, 200));
    Label* label = addLabel("勇者\n王", CHINESE, 100);
    EXPECT_EQ(label->getContentSize(), Size(200, 290));
    label->setLineHeight(110);
    EXPECT_EQ(label->height(), 220);
}

TEST_F(Labels, WrapsAndAlignsWithinItsDimensions) {
    Label* label = addLabel("一二三四五", JAPANESE, 20);
    label->setDimensions({70, 100});
    label->setHorizontalAlignment(TextHAlignment::Right);
    label->setVerticalAlignment(TextVAlignment::Center);
    EXPECT_EQ(label->getStringNumLines(), 2);
    EXPECT_EQ(label->getLetter(0)->getPosition(), Vec2(20, 60));
    EXPECT_EQ(label->getLetter(4)->getPosition(), Vec2(60, 40));
}

TEST_F(Labels, BothFontsAreCentredAndTakeBoldOutlineAndShadow) {
    for (const char* font : {JAPANESE, CHINESE}) {
        SCOPED_TRACE(font);
        scene->removeAllChildren();
        Label* label = addLabel("田", font, 100);
        const Ink plain = ink(Color::WHITE);
        EXPECT_TRUE(near(plain.center(), {200, 200}, 12));
        label->enableBold();
        const Ink bold = ink(Color::WHITE);
        EXPECT_GT(bold.pixels, plain.pixels * 1.2);
        EXPECT_TRUE(near(bold.center(), plain.center(), 1.5f));

        label->enableOutline(Color::RED, 4);
        EXPECT_EQ(ink(Color::WHITE).pixels, bold.pixels);
        EXPECT_TRUE(near(ink(Color::RED).low, bold.low - Vec2{4, 4}, 1.5f));
        EXPECT_TRUE(near(ink(Color::RED).high, bold.high + Vec2{4, 4}, 1.5f));

        label->disableEffect();
        label->enableShadow(Color::BLUE, {100, -100}, 0);
        EXPECT_EQ(ink(Color::BLUE).low, plain.low + Vec2(100, -100));
        EXPECT_EQ(ink(Color::RED).pixels, 0);
    }
}

TEST_F(Labels, EachLetterCanBeColouredMovedAndHidden) {
    Label* label = addLabel("田田", JAPANESE, 100);
    label->getLetter(1)->setColor(Color::GREEN);
    const Ink left = ink(Color::WHITE);
    label->getLetter(1)->runAction(moveBy(0, {0, 50}));
    label->getLetter(0)->setOpacity(0);
    host->frames();
    EXPECT_EQ(ink(Color::GREEN).low, left.low + Vec2(100, 50));
    EXPECT_EQ(ink(Color::WHITE).pixels, 0);
}

TEST_F(Labels, GlyphsStayIntactWhileManyMoreFillTheirPages) {
    addLabel("田", CHINESE, 60);
    const Image before = host->screenshot();
    std::u32string many;
    for (char32_t character = U'一'; many.size() < 400; ++character) many += character;
    addLabel(encodeUtf8(many), CHINESE, 60, {0, -500});
    EXPECT_TRUE(host->screenshot().pixels == before.pixels);

    addLabel(encodeUtf8(many.substr(399)), CHINESE, 60, {100, 100})->setTextColor(Color::GREEN);
    EXPECT_GT(ink(Color::GREEN).pixels, 100);
}

TEST_F(Labels, MissingOrBrokenFontIsOneLogLineAndStillHasLetters) {
    sandbox.write("assets/broken.ttf", "not a font");
    for (const char* font : {"none.ttf", "broken.ttf", "none.ttf"}) EXPECT_TRUE(addLabel("剣", font, 20)->getLetter(0));
    EXPECT_EQ(ink(Color::BLACK).pixels, SIDE * SIDE);
    expectMissing({"none.ttf", "broken.ttf"});
}

}  // namespace
}  // namespace quorravel
