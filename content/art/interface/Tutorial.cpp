/*
 * Draws the tutorial's speech boxes, arrows and the frames of its pointing hand. The boxes share
 * bubble, and the hand frames share pointingHand, which varies only the lift and the ripple.
 */
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

void bubble(Canvas& c, const Shape& shape, Color rim, Color color) {
    // The stroke is 10 wide and its inner half gets covered, so 5 of ink remains outside; the
    // boxes keep that distance from the picture's edge.
    c.stroke(shape, pal::ink, 10);
    c.flat(shape, linear({0, 0}, {0, c.height()}, {color, color.mix(pal::night, 0.7)}), 3, rim);
}

// The tutorial puts the middle of the picture up and to the right of what the fingertip should touch.
void pointingHand(Canvas& c, double lift, double ripple) {
    // The fingertip's spot when pressed, 44 left of and 14 below the middle of the 160 by 140
    // picture. Moving it would make the hand point beside its target.
    const Point tip{36, 84};
    if (ripple > 0) c.cord(circle(tip.x, tip.y, ripple), pal::yellow, 4, 1.5);
    // Lift carries the hand up and to the right and enlarges it slightly, as if it came nearer,
    // while the ripple stays at the tip.
    place(c, icon::hand, 84 + lift, 76 - lift, 100 + lift, -22);
}

const Chapter tutorial([](Catalogue& art) {
    art.add(Sheet::Tutorial, "Tutorial/dialog_hero.png", 376, 140, [](Canvas& c) {
        bubble(c, rect(5, 5, 366, 114, 10) + polygon({{286, 110}, {322, 110}, {314, 134}}), pal::white, pal::navy);
    });
    art.add(Sheet::Tutorial, "Tutorial/dialog_tutorial.png", 540, 124,
            [](Canvas& c) { bubble(c, rect(5, 5, 530, 114, 10), pal::gold, pal::forest.darker(0.2)); });
    art.add(Sheet::Tutorial, "Tutorial/text_arrow.png", 22, 18, [](Canvas& c) {
        c.flat(polygon({{2, 2}, {20, 2}, {11, 16}}, 2), pal::yellow, 1.5);
    });
    addIcon(art, Sheet::Tutorial, "Tutorial/tutorial_arrow.png", 70,
            [](Canvas& c) { place(c, icon::arrowUp, 0, 0, 94); });

    const auto addHand = [&](const char* name, double lift, double ripple) {
        art.add(Sheet::Tutorial, name, 160, 140, [=](Canvas& c) { pointingHand(c, lift, ripple); });
    };
    addHand("Tutorial/hand_tap_00.png", 10, 0);
    addHand("Tutorial/hand_tap_01.png", 0, 15);
    addHand("Tutorial/hand_tap_02.png", 3, 27);
    addHand("Tutorial/hand_swipe_00.png", 10, 0);
    addHand("Tutorial/hand_swipe_01.png", 0, 18);
});

}  // namespace
}  // namespace quorravel::art
