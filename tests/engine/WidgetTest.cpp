/*
 * Drives buttons, scrolling lists and sliders through simulated touches and wheel turns, then
 * judges them by their pixels, positions and events. Listeners append letters to a shared trace,
 * so its text tells both who heard a touch and in which order. Coordinates grow upward, and a list
 * scrolls by moving its inner container between y = -800, where the top of the content shows, and
 * y = 0, where the bottom does.
 */
#include "engine/EngineTest.h"
#include "engine/widget/Button.h"
#include "engine/widget/ScrollView.h"
#include "engine/widget/Slider.h"

namespace quorravel {
namespace {

struct Widgets : EngineTest {
    Widgets() {
        // Each picture is one flat colour, so a single pixel tells which of the two a widget shows
        // there.
        writePicture("red.png", {100, 40}, {Color::RED});
        writePicture("blue.png", {100, 40}, {Color::BLUE});
    }

    /// Its click marks a 'k'.
    Button* addButton(Node& parent, Vec2 position) {
        Button* button = parent.add<Button>("red.png", "blue.png");
        button->setPosition(position);
        button->addClickEventListener(mark('k'));
        return button;
    }

    /// Shows 200 of 1000 points, from y = 100 to 300.
    ScrollView* addList() {
        ScrollView* list = scene->add<ScrollView>();
        list->setContentSize({200, 200});
        list->setPosition({0, 100});
        // The list starts at its top: the container's y is 200 - 1000 = -800, so content at y =
        // 800 appears on the screen at 100 - 800 + 800 = 100.
        list->setInnerContainerSize({200, 1000});
        return list;
    }
};

TEST_F(Widgets, ButtonTakesATouchOnlyWhenItCan) {
    const struct {
        const char* state;
        void (*prepare)(Button&);
        const char* heard;
    } cases[] = {
        {"plain", [](Button&) {}, "k"},
        {"transparent", [](Button& b) { b.setOpacity(0); }, "k"},
        {"not swallowing", [](Button& b) { b.setSwallowTouches(false); }, "sk"},
        {"beside the touch", [](Button& b) { b.setPositionX(151); }, "s"},
        {"scaled to nothing", [](Button& b) { b.setScale(0); }, "s"},
        {"disabled", [](Button& b) { b.setEnabled(false); }, "s"},
        {"untouchable", [](Button& b) { b.setTouchEnabled(false); }, "s"},
        {"hidden parent", [](Button& b) { b.getParent()->setVisible(false); }, "s"},
    };
    // Marks an 's' when a touch gets as far as the scene. In "sk" it comes first because the
    // button adds its 'k' only on release.
    scene->setTouchListener({[&](const Touch&) { return trace += 's', true; }});
    for (const auto& test : cases) {
        scene->removeAllChildren();
        // The button is 100 wide and centred on its position: at x = 149 it begins at 99 and holds
        // the tap at 100, while at 151 it begins at 101 and misses it.
        test.prepare(*addButton(*scene->add<Node>(), {149, 100}));
        host->tap({100, 100});
        // Taking the trace also empties it, so that no case sees the marks of the one before.
        EXPECT_EQ(std::exchange(trace, ""), test.heard) << test.state;
    }
}

TEST_F(Widgets, ButtonRemovedWhileHeldComesBackReleasedAndTakesAnyFinger) {
    const Ref<Button> button = addButton(*scene, {100, 100});
    host->touch(TouchPhase::Began, {100, 100}, 1);
    button->removeFromParent();
    // This release comes while the button is out of the scene, so the button can't rely on it to
    // forget finger 1.
    host->touch(TouchPhase::Ended, {100, 100}, 1);
    scene->addChild(button);
    EXPECT_FALSE(button->isHighlighted());
    host->tap({100, 100});
    EXPECT_EQ(trace, "k");
}

TEST_F(Widgets, HeldButtonLooksPressedAndClicksOnlyIfReleasedOnIt) {
    Button* button = addButton(*scene, {100, 100});
    host->touch(TouchPhase::Began, {100, 100});
    EXPECT_EQ(pixel(100, 100), Color::BLUE);
    host->touch(TouchPhase::Moved, {300, 100});
    EXPECT_EQ(pixel(100, 100), Color::RED);
    host->touch(TouchPhase::Ended, {300, 100});

    host->touch(TouchPhase::Began, {100, 100});
    // Disabling drops the press, and enabling again doesn't bring it back, so the release on the
    // button is no click.
    button->setEnabled(false);
    button->setEnabled(true);
    host->touch(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(trace, "");

    host->touch(TouchPhase::Began, {100, 100}, 1);
    // A second finger taps while finger 1 still holds the button; the two releases together must
    // leave a single 'k'.
    host->tap({100, 100});
    host->touch(TouchPhase::Ended, {100, 100}, 1);
    EXPECT_EQ(trace, "k") << "two fingers are one click";
}

TEST_F(Widgets, ClickMayRemoveItsButtonAndReplaceItsOwnCallback) {
    Button* button = addButton(*scene, {100, 100});
    // The word is too long for the usual in-place string buffer, so it lives on the heap. It is
    // read after the listener has been replaced and the button removed, which works only if the
    // running callback outlives both.
    button->addClickEventListener([this, button, word = std::string(40, 'w')] {
        button->addClickEventListener(nullptr);
        button->removeFromParent();
        trace += word.back();
    });
    host->tap({100, 100});
    host->tap({100, 100});
    EXPECT_EQ(trace, "w");
}

TEST_F(Widgets, ListStartsAtTheTopAndClipsDrawingAndTouches) {
    ScrollView* list = addList();
    // The button covers y = 80 to 120 on the screen, but the list begins at 100: the tap at 90 is
    // inside the button and still must not reach it.
    addButton(*list, {100, 800});
    EXPECT_EQ(pixel(100, 100), Color::RED);
    EXPECT_EQ(pixel(100, 99), Color::BLACK);
    host->tap({100, 90});
    EXPECT_EQ(trace, "");
    host->tap({100, 110});
    EXPECT_EQ(trace, "k");

    // A container smaller than the view grows to the view's size, which leaves nothing to scroll
    // and puts it at 0.
    list->setInnerContainerSize({10, 10});
    EXPECT_EQ(list->getInnerContainerSize(), Size(200, 200));
    EXPECT_EQ(list->getInnerContainerPosition(), Vec2());
}

TEST_F(Widgets, ListTakesOverADragFromItsButtonAndGlidesOnWithinItsEnds) {
    for (const bool swallows : {true, false}) {
        scene->removeAllChildren();
        ScrollView* list = addList();
        addButton(*list, {100, 850})->setSwallowTouches(swallows);
        host->touch(TouchPhase::Began, {100, 150});
        for (const int y : {170, 190, 210}) host->touch(TouchPhase::Moved, {100, y});
        // The whole way of the finger counts, also the part before the list took the drag over:
        // -800 + (210 - 150) = -740.
        EXPECT_EQ(list->getInnerContainerPosition().y, -740) << swallows;
        host->touch(TouchPhase::Ended, {100, 210});
        host->seconds(3);
        EXPECT_GT(list->getInnerContainerPosition().y, -700);
        // The button moved along and is still under the finger at the release, yet the drag has
        // cost it the click.
        EXPECT_EQ(trace, "");

        // Pulls 890 points down, more than the 800 there are, so the list must stop at its top
        // wherever the glide had left it.
        host->drag({10, 290}, {10, -600});
        host->seconds(3);
        EXPECT_EQ(list->getInnerContainerPosition().y, -800);
    }
}

TEST_F(Widgets, ListScrollsToAPercentageUntilAFingerStopsIt) {
    ScrollView* list = addList();
    list->jumpToPercentVertical(25);
    // 0 percent is the top and 100 the bottom: -800 * (1 - 0.25) = -600.
    EXPECT_EQ(list->getInnerContainerPosition().y, -600);
    list->scrollToPercentVertical(100, 1, false);
    host->seconds(0.5f);
    // After half of the second the list is half way from -600 to 0. The tap holds it there, and
    // the next second must not move it on.
    host->tap({10, 200});
    host->seconds(1);
    EXPECT_TRUE(near(list->getInnerContainerPosition(), {0, -300}));
}

TEST_F(Widgets, WheelScrollsTheListUnderThePointerByARowANotchWithinItsEnds) {
    enum class With { Nothing, Row, ButtonOver, LeakyButtonOver, TouchOff };
    const struct {
        const char* state;
        With with;
        Vec2 pointer;
        float notches;
        float y;
    } cases[] = {
        {"toward the player", With::Nothing, {100, 200}, -1, -680},
        {"over a row", With::Row, {100, 120}, -1.5f, -620},
        {"away at the top", With::Nothing, {100, 200}, 1, -800},
        {"far toward the player", With::Nothing, {100, 200}, -10, 0},
        {"beside it", With::Nothing, {100, 90}, -1, -800},
        {"under a button", With::ButtonOver, {100, 200}, -1, -800},
        {"under a button that lets touches through", With::LeakyButtonOver, {100, 200}, -1, -680},
        {"switched off", With::TouchOff, {100, 200}, -1, -800},
    };
    for (const auto& test : cases) {
        scene->removeAllChildren();
        ScrollView* list = addList();
        if (test.with == With::Row) addButton(*list, {100, 820});
        if (test.with == With::ButtonOver) addButton(*scene, {100, 200});
        if (test.with == With::LeakyButtonOver) addButton(*scene, {100, 200})->setSwallowTouches(false);
        if (test.with == With::TouchOff) list->setTouchEnabled(false);
        std::string events;
        list->addEventListener([&](ScrollView::Event event) { events += std::to_string(static_cast<int>(event)); });

        host->wheel(test.pointer, test.notches);
        EXPECT_EQ(list->getInnerContainerPosition().y, test.y) << test.state;
        // Scrolling, at the bottom reaching it, and the end of the scrolling.
        EXPECT_EQ(events, test.y == -800 ? "" : test.y == 0 ? "023" : "03") << test.state;
        // Turning the wheel over a button must not click it.
        EXPECT_EQ(trace, "") << test.state;
    }
}

TEST_F(Widgets, SliderFollowsTheFingerWithinItsTrack) {
    Slider* slider = scene->add<Slider>(Slider::Pictures{"red.png", "blue.png"});
    slider->setPosition({100, 100});
    slider->setMaxPercent(10);
    std::vector<int> reported;
    slider->addEventListener([&](Slider&, Slider::Event event) {
        if (event == Slider::Event::PercentageChanged) reported.push_back(slider->getPercent());
    });
    // The track runs from x = 50 to 150 in 10 steps, so the press at 80 gives 3. The finger then
    // leaves the track both sideways and upward, and the value stays at 10.
    host->drag({80, 100}, {280, 300});
    slider->setPercent(5);
    // Setting the value from code isn't reported, so there is no 5 in the list.
    EXPECT_EQ(reported, (std::vector{3, 8, 10}));
    // At 5 of 10 the filled part ends at x = 100, between the two pixels looked at.
    EXPECT_EQ(pixel(98, 100), Color::BLUE);
    EXPECT_EQ(pixel(101, 100), Color::RED);
}

}  // namespace
}  // namespace quorravel
