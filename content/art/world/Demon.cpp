/*
 * Draws the demon lord in a given mood and pose, built from cape, suit, arms and head. drawDemon
 * paints them in that order, so the head lies over the collar and the arms over the suit. The mood
 * governs the head, its tilt and its height, while the numbers in the pose go to the arms and the
 * cape. demonHand works out where a hand is, both for drawArm and for anyone who wants to put
 * something there.
 */
#include "world/Demon.h"

namespace quorravel::art {
namespace {

constexpr Color complexion = rgb(0xb9a6f2);
constexpr Color silver = rgb(0xf4f0ff);
constexpr Color velvet = rgb(0x4a3585);
constexpr Color lining = rgb(0xd8365a);
constexpr Point shoulder{20, -62};
constexpr Style detail{.outline = 2.2};

// The eye on our right; the other is its reflection.
void drawEye(Canvas& c, DemonMood mood) {
    // There is no default: a mood added to DemonMood has no eyes until it gets a case here.
    switch (mood) {
        case DemonMood::Smug:
        case DemonMood::Fierce: {
            const bool smug = mood == DemonMood::Smug;
            const Shape eye = path(smug ? "M7 2L26 0Q25 11 16 11T7 2z" : "M6 5L26-4Q27 11 16 11Q8 11 6 5z");
            c.flat(eye, pal::yellow.lighter(0.4), 1.5);
            c.clipped(eye, [&] { c.fill(ellipse(15, 4, 4, 6), pal::wine); });
            c.stroke(path(smug ? "M6 2L26 0 30-3" : "M5 5L29-5"), pal::ink, 3);
            if (smug) c.stroke(path("M9-6Q18-13 26-9"), pal::ink, 2.2);
            break;
        }
        case DemonMood::Laughing: c.stroke(path("M8 6Q16-5 25 4L29 1"), pal::ink, 3.2); break;
        case DemonMood::Shocked:
            c.flat(ellipse(16, 2, 9, 10.5), pal::white, 2);
            c.fill(circle(15, 2, 2.2), pal::ink);
            break;
        case DemonMood::Dazed: c.stroke(path("M16 4q3-2 3 1t-5 3-3-8 11 0 1 10"), pal::ink, 2.2); break;
    }
}

void drawMouth(Canvas& c, DemonMood mood) {
    const Shape fang = polygon({{5, 0}, {11, 0}, {8, 6}});
    if (mood == DemonMood::Smug) {
        // The fang goes under the line of the closed lips, which covers its root.
        c.flat(fang.moved(-1, 20), pal::white, 1.1);
        c.stroke(path("M-9 19Q3 24 14 16"), pal::ink, 2.4);
        return;
    }
    const Shape mouth = path(mood == DemonMood::Laughing ? "M-15 13H15Q13 29 0 29T-15 13z"
                             : mood == DemonMood::Fierce ? "M-14 15Q0 19 14 15Q10 26 0 26T-14 15z"
                                                         : "M-11 27Q-12 15 0 15T11 27Q0 24-11 27z");
    c.flat(mouth, pal::wine.darker(0.3), 1.8);
    // The clip keeps the tongue, which would reach down to 35, and the fangs inside the lips.
    c.clipped(mouth, [&] {
        c.fill(ellipse(0, 29, 8, 6), pal::pink);
        c.fill(fang.mirrored().moved(0, mood == DemonMood::Laughing ? 13 : 16), pal::white);
    });
}

void drawCape(Canvas& c, double flare) {
    // A flare of 0 gives a reach of 52 and a hem at -6, and a flare of 1 gives 82 and -32, so the
    // cape lifts as it spreads.
    const double reach = 52 + flare * 30;
    const double hem = -6 - flare * 26;
    Shape half;
    half.moveTo({0, -74}).lineTo({24, -74}).quadTo({reach - 4, -66 - flare * 14}, {reach, hem});
    half.quadTo({reach * 0.8, hem - 9}, {reach * 0.62, -4 - flare * 10}).quadTo({reach * 0.35, -16}, {0, -6}).close();
    c.paint(half.mirrored(), velvet);
    // The lining is the cape's own outline shrunk, so it follows any flare and leaves a velvet
    // border.
    c.fill(half.mirrored().stretched(0.84, 0.9, {0, -14}), linear({0, -70}, {0, 0}, {lining.darker(0.5), lining}));
    const Shape collar = path("M0-66L26-68Q48-82 60-112Q34-108 0-96z").mirrored();
    c.flat(collar, velvet);
    c.fill(collar.scaled(0.86, {0, -80}), lining);
}

void drawSuit(Canvas& c) {
    c.paint(path("M4-26H16V-10Q24-7 29-12Q29 0 16 0H4z").mirrored(), pal::navy, detail);
    c.paint(polygon({{-21, -72}, {21, -72}, {17, -40}, {23, -18}, {0, -25}, {-23, -18}, {-17, -40}}, 5), velvet,
            detail);
    c.flat(box(0, -35, 35, 6, 2), pal::gold, 1.6);
    c.flat(polygon({{0, -42}, {6, -35}, {0, -28}, {-6, -35}}), pal::teal, 1.6);
    c.paint(circle(0, -51, 6) + ellipse(0, -59, 9, 6) + ellipse(0, -66, 12, 6), pal::white, {.outline = 1.6});
}

void drawArm(Canvas& c, double arm, bool mirror) {
    const Point hand = demonHand(arm);
    c.paint(capsule(shoulder, hand, 6.5, 7.5), velvet, detail);
    // Painted between sleeve and glove, so that the fist closes over the handle.
    if (mirror) c.at(hand.x, hand.y, 1, 10, [&] { drawHandMirror(c); });
    c.paint(circle(hand.x, hand.y, 7.5), pal::white, detail);
    c.paint(ellipse(shoulder.x + 3, shoulder.y - 3, 11, 7).rotated(20, shoulder), pal::gold, detail);
}

}  // namespace

Point demonHand(double arm) {
    // The arm swings about the shoulder and grows by 0.15 a degree. At 0 the hand hangs at (20,
    // -36); at 90 it is level with the shoulder, at (59.5, -62).
    return shoulder + polar(26 + arm * 0.15, 90 - arm);
}

void drawHandMirror(Canvas& c) {
    c.paint(capsule({0, 10}, {0, -12}, 2.5) + ellipse(0, -25, 13, 16) + circle(0, -42, 3), pal::gold, detail);
    c.flat(ellipse(0, -25, 9, 12), linear({-8, -36}, {8, -14}, {pal::white, pal::sky}), 1.2);
    c.stroke(path("M-4-22L3-31M0-19L5-25"), pal::white, 2);
}

void drawDemonHead(Canvas& c, DemonMood mood) {
    // Either mood swaps the smooth quiff for a ragged one and leaves out its fine strands.
    const bool ruffled = mood == DemonMood::Shocked || mood == DemonMood::Dazed;
    c.paint(path("M-36-14Q-46 14-42 28Q-32 26-28 20H28Q32 26 42 28Q46 14 36-14z"), silver.darker(0.12), detail);
    // Horns and ears come before the face, whose edge covers their roots.
    c.mirrored(0, [&] {
        c.paint(path("M26-12C58-12 68-40 50-62C50-42 42-34 22-32z"), pal::gold);
        c.stroke(path("M40-15Q42-26 36-33M52-23Q51-33 45-39"), pal::orange.darker(0.15), 1.8);
        c.paint(polygon({{30, -2}, {51, -5}, {33, 15}}, 2), complexion, detail);
    });
    c.paint(path("M-35-6C-35-42 35-42 35-6Q35 26 0 33Q-35 26-35-6z"), complexion, {.shade = 0.5, .shine = 0});
    c.fill(ellipse(25, 15, 5, 2.6).mirrored(), pal::pink.alpha(0.7));
    c.mirrored(0, [&] { drawEye(c, mood); });
    drawMouth(c, mood);
    // The quiff is his pride, and the first thing to suffer.
    c.paint(path(ruffled ? "M-36-4L-42-26-31-26-34-45-19-38-14-56-3-42 9-58 15-40 32-48 29-29 42-27 36-4 26-16 16-12 "
                           "6-19-6-12-14-19-26-14z"
                         : "M-36 0C-44-30-30-46-12-52C6-60 30-58 34-46Q24-49 22-43C38-36 41-18 36 0Q32-16 20-20Q12-12 "
                           "2-13Q8-17 6-22Q-10-12-26-16Q-33-10-36 0z"),
            silver, {.outline = 2.6});
    if (!ruffled) c.stroke(path("M-26-24Q-18-42 8-48M-10-24Q2-36 16-38"), complexion, 2);
}

void drawDemon(Canvas& c, const DemonPose& pose) {
    drawCape(c, pose.flare);
    drawSuit(c);
    drawArm(c, pose.rightArm, false);
    // drawArm and demonHand work on the right side only, so the left arm is drawn there and
    // reflected. The default 85 puts the hand mirror at about x = -59.
    c.stretched(-1, 1, {}, [&] { drawArm(c, pose.leftArm, pose.mirror); });
    const bool laughing = pose.mood == DemonMood::Laughing;
    c.at(0, laughing ? -105 : -102, 1,
         laughing                       ? 6
         : pose.mood == DemonMood::Smug ? -4
                                        : 0,
         [&] { drawDemonHead(c, pose.mood); });
}

}  // namespace quorravel::art
