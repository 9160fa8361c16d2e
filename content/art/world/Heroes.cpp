/*
 * Draws every character from simple shapes, with the costume looked up by id and the pose given by
 * the caller. drawHeroOnGround adds a shadow and calls drawHero, which leans and mirrors the
 * figure; drawFigure then stacks the legs, torso, arms, pack and head from far to near. Nothing is
 * sorted, so the order of those calls decides what covers what. Facing right is drawn as facing
 * left and flipped, so the inner helpers handle only three directions.
 */
#include "world/Heroes.h"

#include "world/Costumes.h"

#include <cmath>

namespace quorravel::art {
namespace {

// The right shoulder; the left arm is the same drawing flipped about x = 0.
constexpr Point shoulder{10, -26};
constexpr double headY = -45;

void drawEye(Canvas& c, double x, Mood mood) {
    switch (mood) {
        case Mood::Calm:
            c.fill(ellipse(x, 3.5, 2.5, 3.8), pal::ink);
            c.fill(circle(x - 0.7, 2, 1), pal::white);
            break;
        case Mood::Happy: c.stroke(arc(x, 5, 3.2, 190, 350), pal::ink, 2); break;
        case Mood::Sad:
            // The tear goes first, so that the closed lid covers its top.
            c.stroke(line({{x, 4}, {x, 13}}), pal::sky, 3.5);
            c.stroke(line({{x - 3, 3}, {x + 3, 3}}), pal::ink, 2);
            break;
        case Mood::Fainted: c.stroke(path("M-2.5 1l5 5m0-5l-5 5").moved(x, 0), pal::ink, 1.8); break;
    }
}

void drawFace(Canvas& c, Facing facing, Mood mood) {
    const bool profile = facing == Facing::Left;
    const Shape cheek = ellipse(profile ? -5 : -13, 9, 3.2, 2);
    c.fill(profile ? cheek : cheek.mirrored(), pal::pink.alpha(0.75));
    drawEye(c, profile ? -11 : -7.5, mood);
    if (!profile) drawEye(c, 7.5, mood);
    c.at(profile ? -14 : 0, 10, [&] {
        if (mood == Mood::Happy) {
            c.flat(path("M-3.5-1H3.5Q3 4 0 4T-3.5-1z"), pal::red, 0.9);
        } else {
            // Sad and Fainted share the downturned mouth.
            c.stroke(path(mood == Mood::Calm ? "M-2 0Q0 2 2 0" : "M-2 2Q0-1 2 2"), pal::ink, 1.4);
        }
    });
}

Shape hairShape(Facing facing) {
    if (facing == Facing::Back)
        return path("M-20 2C-23-25 23-25 20 2Q20 10 14 14L10 12 5 16 0 13-5 16-10 12-14 14Q-20 10-20 2z");
    if (facing == Facing::Left) return path("M-20-2C-21-25 24-25 20 3Q19 13 8 15Q3 8 3 0L-2 2-5-4-11-2-14-5z");
    return path("M-20 6C-25-26 25-26 20 6L15-3 9-1 5-5-1-1-6-5-11-1-15-3z");
}

void drawArm(Canvas& c, const Costume& costume, Point from, Point hand) {
    c.paint(capsule(from, hand, 3.6), costume.clothes, {.outline = 2, .shine = 0});
    // A fist larger than 6 is drawn as steel; 6 itself is still skin.
    c.flat(circle(hand.x, hand.y, costume.fist), costume.fist > 6 ? pal::steel : pal::skin, 1.8);
}

void drawLegs(Canvas& c, const HeroPose& pose) {
    for (const int side : {1, -1}) {
        const bool profile = pose.facing == Facing::Left;
        // In profile the feet swing 8 to either side and change places when the stride changes
        // sign; at rest they stand 2 apart from the middle. From front or back, the foot whose
        // side equals the stride is lifted by 4, and a stride of 0 lifts neither.
        const Point foot = profile ? Point{side * (pose.stride == 0 ? 2 : 8 * pose.stride), -3.5}
                                   : Point{side * 6, side == pose.stride ? -7.5 : -3.5};
        c.flat(capsule({profile ? 0 : side * 5, -12}, foot, 3.5) + ellipse(foot.x - (profile ? 2 : 0), foot.y, 5, 3.5),
               pal::brown, 2);
    }
}

void drawTorso(Canvas& c, const Costume& costume, Facing facing) {
    const bool tunic = costume.cut == Costume::Cut::Tunic;
    const double hem = tunic ? -9 : -4;
    const double width = tunic ? 13 : costume.cut == Costume::Cut::Robe ? 16 : 23;
    const Shape torso = polygon({{-9, -33}, {9, -33}, {11, -22}, {width, hem}, {-width, hem}, {-11, -22}}, 4)
                            .stretched(facing == Facing::Left ? 0.82 : 1, 1);
    c.paint(torso, costume.clothes, fineLine);
    // The band is wider than the body, so the clip trims it to the sloping sides.
    c.clipped(torso, [&] { c.fill(box(0, tunic ? -16 : -6, 50, 4), tunic ? costume.trim.darker(0.1) : costume.trim); });
    if (facing == Facing::Front) c.flat(circle(0, tunic ? -16 : -22, 2.4), pal::yellow, 1.1);
}

void drawFigure(Canvas& c, int id, const HeroPose& pose) {
    const Costume& costume = costumeOf(id);
    const bool profile = pose.facing == Facing::Left;
    // Draws only the arms on one side of the 90 degree mark, so that low and raised arms can go
    // into different layers. With 40 and 130, the left arm is drawn before the torso and the right
    // one after it.
    const auto arms = [&](bool raised) {
        for (const int side : {-1, 1}) {
            const double arm = side < 0 ? pose.leftArm : pose.rightArm;
            if ((arm > 90) != raised) continue;
            c.stretched(side, 1, {}, [&] { drawArm(c, costume, shoulder, heroHand(arm)); });
        }
    };

    // Unless we see the back, the pack lies behind the body, so it goes first. It is flipped, and
    // narrowed to 0.6 in profile.
    if (costume.pack && pose.facing != Facing::Back) {
        c.at(profile ? 9 : 0, 0, [&] { c.stretched(profile ? -0.6 : -1, 1, {}, [&] { costume.pack(c); }); });
    }
    drawLegs(c, pose);
    if (!profile) arms(false);
    drawTorso(c, costume, pose.facing);
    // The profile shows one arm, which follows the stride; leftArm and rightArm have no effect
    // here.
    if (profile) drawArm(c, costume, {1, -26}, {pose.stride * 8, -17});
    // Seen from behind, a raised arm reaches away from us, past the head.
    if (pose.facing == Facing::Back) arms(true);
    if (costume.pack && pose.facing == Facing::Back) costume.pack(c);
    c.at(0, headY, [&] { drawHeroHead(c, id, pose.facing, pose.mood); });
    // From the front a raised arm is nearer than the head, so it comes after it.
    if (pose.facing == Facing::Front) arms(true);
}

}  // namespace

Point heroHand(double arm) {
    // A raised arm stretches, or the hand would never clear so large a head.
    const double raised = std::max(0.0, arm - 60);
    // Up to 60 degrees the arm is 11 long. At 135 the excess is 75, so it grows to 11 + 14.25 =
    // 25.25 and the hand moves another 2.25 outwards.
    return shoulder + polar(11 + raised * 0.19, 90 - arm) + Point{raised * 0.03, 0};
}

void drawHeroHead(Canvas& c, int id, Facing facing, Mood mood) {
    if (facing == Facing::Right) {
        c.stretched(-1, 1, {}, [&] { drawHeroHead(c, id, Facing::Left, mood); });
        return;
    }
    const Costume& costume = costumeOf(id);
    // Stretched from y = -6, so the hair grows downwards while its top stays on the head. A
    // hairLength of 6 gives a scale of 26 / 26, the outline as written.
    const Shape longHair = path("M-20-6Q-25 10-23 20Q-16 24-12 18Q-6 26 0 19Q6 26 12 18Q16 24 23 20Q25 10 20-6z")
                               .stretched(facing == Facing::Left ? 0.5 : 0.95, (20 + costume.hairLength) / 26, {0, -6})
                               .moved(facing == Facing::Left ? 11 : 0, 0);
    const bool hasLongHair = costume.hairLength > 0;
    // Seen from the front or side, long hair hangs behind the face and must be painted before it.
    // From behind it is joined to the rest of the hair below, under one outline.
    if (hasLongHair && facing != Facing::Back) c.paint(longHair, costume.hair.darker(0.1), fineLine);
    c.paint(ellipse(0, 0, 19.5, 17), pal::skin, {.outline = 2, .shade = 0.4, .shine = 0});
    if (facing != Facing::Back) drawFace(c, facing, mood);
    // A hair colour with zero alpha stands for no hair.
    const bool bald = costume.hair.a == 0;
    if (!bald) {
        c.paint(hasLongHair && facing == Facing::Back ? hairShape(facing) + longHair : hairShape(facing), costume.hair,
                fineLine);
    }
    if (!bald && facing == Facing::Back)
        c.stroke(path("M5-2Q7 4 6 9M13-3Q15 2 14 7").mirrored(), costume.hair.darker(0.25), 1.3);
    // Last, to sit over the hair. Unlike the pack it is called without a test, so every costume
    // must have one.
    costume.headgear(c, facing);
}

void drawHero(Canvas& c, int id, const HeroPose& pose) {
    HeroPose drawn = pose;
    if (pose.facing == Facing::Right) drawn.facing = Facing::Left;
    // The lean is applied outside the flip, so the same angle tips the figure the same way on the
    // canvas whether it faces left or right.
    c.rotated(pose.lean, {0, -8},
              [&] { c.stretched(pose.facing == Facing::Right ? -1 : 1, 1, {}, [&] { drawFigure(c, id, drawn); }); });
}

HeroPose walkingPose(Facing facing, int frame) {
    // Frames 0, 1 and 2 give strides of -1, 0 and 1. The arms swing against each other, 14 and 62,
    // then 38 and 38, then 62 and 14, and the middle frame stands upright.
    const int stride = frame - 1;
    return {facing, stride, 38.0 + stride * 24, 38.0 - stride * 24, stride * 2.5};
}

HeroPose throwingPose(int frame) {
    constexpr HeroPose poses[] = {
        {Facing::Back, 0, 75, 100, 7}, {Facing::Back, 1, 40, 130, 0}, {Facing::Back, 1, 20, 148, -7}};
    // The frame must be 0, 1 or 2; it is not checked.
    return poses[frame];
}

void drawHeroOnGround(Canvas& c, int id, const HeroPose& pose, double lift) {
    // The shadow stays on the ground and narrows as the figure rises: a lift of 9 takes its
    // half-width from 19 to 16.3.
    c.fill(ellipse(0, -1, 19 - lift * 0.3, 5), pal::black.alpha(0.28));
    // A figure in mid-stride is raised by 1, which makes the walk bob.
    c.at(0, -lift - std::abs(pose.stride), [&] { drawHero(c, id, pose); });
}

void drawHeroThrowing(Canvas& c, int id, int frame) {
    drawHeroOnGround(c, id, throwingPose(frame));
    // In frame 0 the arm is still drawn back, so it leaves no streak yet.
    if (frame == 0) return;
    c.fill(path("M33-28Q44-56 20-74Q36-54 33-28z").rotated(frame == 1 ? 0 : -26, {0, -40}), pal::white.alpha(0.8));
}

}  // namespace quorravel::art
