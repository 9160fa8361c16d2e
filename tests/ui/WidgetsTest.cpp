/*
 * The fixture tests put buttons into a running scene on a headless host, or build texts that stand
 * alone, and then read back letters, colours, sizes and listener calls. Touches are fed in by hand
 * and time passes only as frames are run, so a test has to press, run frames and release in that
 * order. The plain tests at the end drive a rolling counter step by step with no scene at all.
 */
#include <gtest/gtest.h>

#include "core/GameConstant.h"
#include "engine/base/Files.h"
#include "engine/scene/Director.h"
#include "number/TrillionNumber.h"
#include "support/Sandbox.h"
#include "ui/menus/bars/RollingCount.h"
#include "ui/widgets/SmartButton.h"
#include "ui/widgets/SmartText.h"

namespace quorravel {
namespace {

class Widgets : public testing::Test {
protected:
    static constexpr Vec2 MIDDLE{300, 500};

    // The scene has to be running before a test touches a button, so it is started here and given
    // time to settle.
    Widgets() {
        director().runWithScene(scene);
        host.frames();
    }

    // The text is not added to the scene; the returned reference keeps it alive for the test. At
    // size 24 each line is 24 points high, which the height checks rely on.
    static Ref<SmartText> text(const std::string& words, const char* font = FONT_JAPANESE) {
        return create<SmartText>(words, font, 24.0f);
    }

    SmartButton* addButton() {
        auto* button = scene->add<SmartButton>();
        button->setContentSize({100, 100});
        button->setPosition(MIDDLE);
        button->addClickEventListener([this] { ++clicks; });
        return button;
    }

    // Declaration order matters: the host is built from the sandbox's options, so the sandbox must
    // come first, and it is destroyed last.
    Sandbox sandbox;
    HeadlessHost host{sandbox.options()};
    Ref<Scene> scene = create<Scene>();
    int clicks = 0;
};

TEST_F(Widgets, MarkupIsHiddenAndItsSpansCountCodePoints) {
    // Ranges are half-open and count the shown characters: 剣, space, y and space take 0 to 3, so
    // "12Ｇ" is 4 to 7. Counted in UTF-8 bytes it would start at 6.
    const auto spans = text("{tag=\"a\"}剣{/tag} y {tag=\"b\"}12Ｇ{/tag}");
    EXPECT_EQ(spans->getString(), "剣 y 12Ｇ");
    EXPECT_EQ(spans->getTagRanges(), (std::vector<SmartText::TagRange>{{"a", 0, 1}, {"b", 4, 7}}));

    spans->setTextColor("b", Color::RED);
    spans->setTextColor("unknown", Color::GREEN);
    // Setting a colour without a tag reaches the untagged letters alone, even when it comes last:
    // letter 0 stays white and letter 6 stays red. The unknown tag changes nothing.
    spans->setTextColor(Color::BLUE);
    EXPECT_EQ(spans->getLetter(0)->getColor(), Color::WHITE);
    EXPECT_EQ(spans->getLetter(2)->getColor(), Color::BLUE);
    EXPECT_EQ(spans->getLetter(6)->getColor(), Color::RED);
}

TEST_F(Widgets, MalformedMarkupShowsError) {
    // In order: an opening tag cut short, one without its end, a stray end of an opening tag, a
    // closing tag before its opening one, and a closing tag too many.
    for (const char* markup : {"{tag=\"a", "{tag=\"a\"}x", "\"} {tag=\"a\"}x{/tag}", "{/tag} {tag=\"a\"}x{/tag}",
                               "{tag=\"a\"}x{/tag}{/tag} {tag=\"b\"}y{/tag}"}) {
        EXPECT_EQ(text(markup)->getString(), "ERROR") << markup;
    }
}

TEST_F(Widgets, OnlyTheSamePlainTextOrBrokenBytesKeepTheColours) {
    const std::string markup = "{tag=\"a\"}x{/tag}";
    const auto line = text(markup);
    line->setTextColor("a", Color::RED);
    // "x" is what the line already shows, and the byte 0xff cannot occur in UTF-8, so neither call
    // rebuilds the letters. Setting the markup again does, and the red is lost although the words
    // look the same.
    line->setString("x");
    line->setString("\xff");
    EXPECT_EQ(line->getLetter(0)->getColor(), Color::RED);
    line->setString(markup);
    EXPECT_EQ(line->getLetter(0)->getColor(), Color::WHITE);
}

TEST_F(Widgets, ChineseLinesAreDrawnTogetherOnceHoweverOftenTheyAreAligned) {
    const auto lines = text("一\n二\n三", FONT_CHINESE);
    lines->setTextHorizontalAlignment(TextHAlignment::Center);
    lines->setTextHorizontalAlignment(TextHAlignment::Center);
    EXPECT_EQ(lines->height(), 72);
    // Line breaks take an index too, so letter 4 is the third line. With y running upwards, the
    // middles of three lines of 24 lie at 60, 36 and 12.
    EXPECT_NEAR(lines->getLetter(0)->getPositionY(), 60, 2);
    EXPECT_NEAR(lines->getLetter(4)->getPositionY(), 12, 2);
}

TEST_F(Widgets, AFontThatIsNotAmongTheAssetsIsReportedOnceAndItsTextKeepsItsLetters) {
    for (int times = 0; times < 2; ++times) EXPECT_TRUE(text("剣", "fonts/none.ttf")->getLetter(0));
    EXPECT_EQ(files().missing(), std::set<std::string>{"fonts/none.ttf"});
    EXPECT_EQ(sandbox.errors().size(), 1u);
}

TEST_F(Widgets, CloneHasTheLookAndTheGivenSizeOfItsModel) {
    const auto model = text("{tag=\"a\"}words{/tag}");
    // Taken before the effects and the fixed area are set, so that the copy's own measure can be
    // compared with it.
    const Size natural = model->getContentSize();
    model->enableOutline(Color::RED, 3);
    model->enableShadow(Color::BLUE, {1, -1});
    model->ignoreContentAdaptWithSize(false);
    model->setTextAreaSize({200, 80});

    const auto copy = model->clone();
    EXPECT_EQ(copy->getString(), "words");
    EXPECT_EQ(copy->getType(), SmartText::Type::FontFile);
    EXPECT_EQ(copy->getContentSize(), (Size{200, 80}));
    EXPECT_EQ(copy->getAutoRenderSize(), natural);
    EXPECT_EQ(copy->getOutlineSize(), 3);
    EXPECT_EQ(copy->getShadowColor(), Color::BLUE);
}

TEST_F(Widgets, ADragOfTenPointsEndsTheTouchWithoutAClick) {
    int ends = 0;
    addButton()->addTouchEventListener([&](TouchPhase phase) { ends += phase == TouchPhase::Ended; });
    // The limit itself counts as a drag: 9.9 points still click and 10 do not. Both touches report
    // Ended, hence two ends for one click.
    host.drag(MIDDLE, MIDDLE + Vec2{9.9f, 0});
    EXPECT_EQ(clicks, 1);
    host.drag(MIDDLE, MIDDLE + Vec2{10, 0});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(ends, 2);
}

TEST_F(Widgets, LongPressBeginsAfterASecondAndRepeatsUntilLetGoOrDisabled) {
    int once = 0;
    int repeats = 0;
    SmartButton* button = addButton();
    button->addLongPressEventOnceListener([&] { ++once; });
    button->addLongPressEventListener([&] { ++repeats; });

    host.touch(TouchPhase::Began, MIDDLE);
    // Still just short of the delay; the wait below then allows a tenth of a second for the press
    // to be noticed.
    host.frames(58);
    EXPECT_EQ(once, 0);
    ASSERT_TRUE(host.runUntil([&] { return once > 0; }, 0.1f));
    host.frames(10);
    host.touch(TouchPhase::Ended, MIDDLE);
    host.frames(10);
    // The ten frames held after the long press give ten repeats, the ten after the release give
    // none, and letting go still counts as a click.
    EXPECT_EQ(std::tuple(once, repeats, clicks), std::tuple(1, 10, 1));

    // Disabling the button from inside its own listener has to stop the repeats and swallow the
    // click of the release, so both counts stay as they were.
    button->addLongPressEventOnceListener([button] { button->setEnabled(false); });
    host.touch(TouchPhase::Began, MIDDLE);
    host.seconds(2);
    host.touch(TouchPhase::Ended, MIDDLE);
    EXPECT_EQ(std::tuple(repeats, clicks), std::tuple(10, 1));
}

TEST_F(Widgets, AButtonCanZoomAndLetTouchesThroughItsClearPixels) {
    Image picture{40, 40, std::vector<Color>(1600, Color::WHITE)};
    // The first 800 of 1600 pixels are the upper 20 rows, so a tap 10 above the middle meets clear
    // pixels and one 10 below meets white.
    std::fill_n(picture.pixels.begin(), 800, Color{0, 0, 0, 0});
    SmartButton* button = addButton();
    button->setPressIgnoreTransparent(true);
    button->loadTextureNormal(SpriteFrame::whole(std::make_shared<Texture>(picture)));
    button->setSmartScale(true);

    host.tap(MIDDLE + Vec2{0, 10});
    EXPECT_EQ(clicks, 0);
    host.touch(TouchPhase::Began, MIDDLE - Vec2{0, 10});
    EXPECT_FLOAT_EQ(button->getScale(), 1.1f);
    host.touch(TouchPhase::Ended, MIDDLE - Vec2{0, 10});
    EXPECT_EQ(button->getScale(), 1);
    EXPECT_EQ(clicks, 1);
}

/// The values shown on the way to the real one.
std::vector<std::int64_t> rollTo(RollingCount<std::int64_t>& count, std::int64_t real) {
    // A step returns true while it moves the count, including the step that arrives. The limit of
    // 100 keeps a count that never settles from hanging the test.
    std::vector<std::int64_t> shown;
    while (count.step(real) && shown.size() < 100) shown.push_back(count.shown());
    return shown;
}

TEST(RollingCount, CountsInTenthsAndAlwaysEndsOnTheRealValue) {
    RollingCount<std::int64_t> count;
    count.change(3, true);
    EXPECT_EQ(rollTo(count, 3), (std::vector<std::int64_t>{1, 2, 3}));

    count.change(1000, true);
    // The count stood at 3 and a tenth of 1000 is 100, which makes 103.
    count.step(1003);
    EXPECT_EQ(count.shown(), 103);
    // Taking more than is still to be counted turns it round; so does taking twice.
    count.change(950, false);
    // Of the 1000 added, 900 were still to come. Taking 950 and then 50 leaves 100 to go down,
    // from 103 to 3, in ten steps of 10.
    count.change(50, false);
    const auto down = rollTo(count, 3);
    EXPECT_EQ(down.front(), 93);
    EXPECT_EQ(down.size(), 10u);

    EXPECT_EQ(rollTo(count, 57).back(), 57) << "a change that nobody announced";
}

TEST(RollingCount, ReachesAHugeNumberOfCoinsExactlyAndSoon) {
    const TrillionNumber real("123456789012345678901234567890");
    RollingCount<TrillionNumber> count;
    count.change(real, true);
    // Twelve steps leave a little room beyond ten tenths for what the division leaves over.
    for (int frame = 0; frame < 12; ++frame) count.step(real);
    EXPECT_EQ(count.shown(), real);
}

}  // namespace
}  // namespace quorravel
