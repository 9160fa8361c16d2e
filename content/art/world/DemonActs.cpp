// The demon lord's entrances, tricks and many deaths.
#include "world/Demon.h"
#include "world/Flourishes.h"

#include <algorithm>

namespace quorravel::art {
namespace {

using enum DemonMood;

// His speech bubble is placed by the height of the frame he is showing, so they all have the same.
constexpr FrameFormat actor{Sheet::Story, 200, 190, {100, 180}};
constexpr Point middle{0, -85};
// The dome spans y from -175 to 5 and x from -90 to 90, which leaves margins of 5 and 10 in the
// frame.
constexpr double barrierRadius = 90;
constexpr Color magic = rgb(0xd66bff);

constexpr DemonPose laughing{Laughing, 100, 105, 0.5};
constexpr DemonPose casting{Fierce, 110, 110, 0.7, false};
// No mirror in the hand here, because drawDemise sends it flying by itself.
constexpr DemonPose struck{Shocked, 115, 120, 0.8, false};
constexpr DemonPose dazed{Dazed, 50, 40, 0.1, false};

void drawStanding(Canvas& c, const DemonPose& pose) {
    c.fill(ellipse(0, -1, 52, 8), pal::black.alpha(0.3));
    drawDemon(c, pose);
}

// Drawn a little smaller and clear of the ground: to tumble, or to fit inside the barrier.
void drawAloft(Canvas& c, const DemonPose& pose, double degrees = 0) {
    // The inner shift brings his centre close to the pivot, so he tumbles round his middle.
    // Upright, his feet end at -85 + 0.88 * 82, about 13 above the ground.
    c.at(middle.x, middle.y, 0.88, degrees, [&] { c.at(0, 82, [&] { drawDemon(c, pose); }); });
}

void drawSoul(Canvas& c, Point base, double height) {
    drawFlame(c, base, height, magic, pal::ice);
    // Horns and eyes are laid out for a flame 100 high and scaled to fit.
    c.at(base.x, base.y, height / 100, [&] {
        c.flat(path("M24-48Q50-52 44-80Q38-62 18-62z").mirrored(), pal::gold, 4);
        c.fill(path("M5-26L20-33Q19-20 11-21z").mirrored(), pal::ink);
    });
}

// All that is left of him, until next time.
void drawRemains(Canvas& c) {
    c.paint(path("M-52-2Q-40-16-22-16Q0-32 22-15Q44-16 52-2Q0 6-52-2z"), pal::plum);
    c.at(30, -7, 0.8, 72, [&] { drawHandMirror(c); });
}

void drawRebirth(Canvas& c, int frame) {
    c.glow(0, -50, 50, magic.alpha(0.3));
    c.stroke(ellipse(0, -6, 50 + std::min(frame, 4) * 9, 11), magic.alpha(frame == 7 ? 0.3 : 0.9), 3);
    // Frames 0 to 3 grow the soul from 30 to 114 over the heap. Frames 4 to 6 show the figure at
    // 0.7, 0.85 and 1 of its size while the tint drops from 1 to 0.3. Frame 7 is his default pose.
    if (frame < 4) {
        drawRemains(c);
        drawSoul(c, {0, -16}, 30 + frame * 28);
    } else if (frame < 7) {
        c.at(0, 0, 0.55 + (frame - 3) * 0.15,
             [&] { c.tinted(magic.alpha(1 - (frame - 4) * 0.35), [&] { drawDemon(c, casting); }); });
    } else {
        drawStanding(c, {});
    }
    if (frame > 1) drawTwinkleRing(c, middle, 82, 7, frame * 23, magic);
}

// From the blow (stage 0) through the swoon and the smoke to the soul slipping away (stage 6).
void drawDemise(Canvas& c, int stage, Color smoke) {
    if (stage == 0) {
        c.flat(star(middle.x, middle.y, 90, 58, 11), pal::yellow.alpha(0.9), 0);
        drawAloft(c, struck, -8);
        c.at(68, -118, 0.8, 35, [&] { drawHandMirror(c); });
    } else if (stage < 4) {
        // Stages 1 to 3 sag towards the ground: by stage 3 he is 1.12 times as wide and 0.74 times
        // as high, with the white tint at 0.6.
        c.stretched(1 + (stage - 1) * 0.06, 1 - (stage - 1) * 0.13, {}, [&] {
            c.tinted(pal::white.alpha((stage - 1) * 0.3), [&] { drawAloft(c, dazed, stage % 2 ? 9 : -9); });
        });
        drawTwinkleRing(c, {0, -110}, 58, 5, stage * 40);
    } else {
        drawRemains(c);
        // The base climbs from -30 through -68 to -106 and drifts from x = -8 to 8 over stages 4
        // to 6.
        drawSoul(c, {(stage - 5) * 8, -30 - (stage - 4) * 38}, 46);
        drawSmokeRing(c, middle, 92, (stage - 4) * 0.42 + 0.1, smoke);
    }
}

void drawBarrier(Canvas& c, double strength, double turn, Color color = pal::sky) {
    const Shape dome = circle(middle.x, middle.y, barrierRadius);
    c.faded(strength, [&] {
        c.fill(dome,
               radial(middle, barrierRadius, {color.alpha(0), color.alpha(0.04), color.alpha(0.12), color.alpha(0.6)}));
        // Twelve equal runes stand 30 degrees apart, so a turn of 30 looks like none. At 5 a frame
        // the pattern repeats after six frames.
        for (int i = 0; i < 12; ++i) {
            const Point rune = middle + polar(barrierRadius - 11, turn + i * 30);
            c.fill(star(rune.x, rune.y, 6, 3, 4), color.lighter(0.7).alpha(0.85));
        }
        c.stroke(dome, color.lighter(0.6), 3.5);
        c.stroke(arc(middle.x, middle.y, barrierRadius - 21, 205, 240), pal::white.alpha(0.75), 4);
    });
}

void drawRaisingBarrier(Canvas& c, int frame) {
    drawAloft(c, frame < 6 ? casting : frame == 6 || frame == 7 ? laughing : DemonPose{.flare = frame % 2 * 0.15});
    // Grows by 0.14 a frame and would pass full size at frame 6, with 1.04, where min holds it.
    // That is also the frame in which he starts to laugh.
    const double grown = std::min(1.0, 0.2 + frame * 0.14);
    c.stretched(grown, grown, middle, [&] { drawBarrier(c, 1, frame * 5); });
}

// The barrier cracks (stages 0 and 1) and flies apart (2 and 3).
void drawShattering(Canvas& c, int stage) {
    drawAloft(c, struck, stage % 2 ? 4 : -4);
    if (stage < 2) {
        drawBarrier(c, 1, 0, stage == 0 ? pal::sky : pal::ice);
        // At stage 1 a crack is about 80 * 1.5 = 120 long and would run past the rim without the
        // clip.
        c.clipped(circle(middle.x, middle.y, barrierRadius), [&] {
            for (int crack = 0; crack < 7; ++crack) {
                c.at(0, -40, 0.6 + stage * 0.9, crack * 51 + 24,
                     [&] { c.stroke(path("M0 0L4-20-3-36 5-56 1-80"), pal::white, 2); });
            }
        });
        return;
    }
    for (int i = 0; i < 10; ++i) {
        const Point shard = middle + polar(stage == 2 ? 66 : 82, i * 36);
        c.at(shard.x, shard.y, stage == 2 ? 1 : 0.55, i * 83 + stage * 40, [&] {
            c.flat(polygon({{-13, 9}, {2, -18}, {14, 6}}), pal::ice.alpha(0.85), 1.5, pal::sky);
        });
    }
}

void drawSpell(Canvas& c, int frame, bool shielded) {
    const DemonPose pose{Fierce, 40, frame == 0 ? 125.0 : 95.0, 0.3 + frame * 0.5, false};
    shielded ? drawAloft(c, pose) : drawStanding(c, pose);
    // demonHand reckons with the full-sized figure standing at the origin, hence the 0.9 for the
    // smaller one aloft. Standing at frame 1, the hand is at about (60, -66) and the orb at (66,
    // -82).
    const Point orb = demonHand(pose.rightArm) * (shielded ? 0.9 : 1) + Point{6, -16};
    c.glow(orb.x, orb.y, 32, magic);
    if (frame == 1) c.fill(star(orb.x, orb.y, 32, 11, 8), magic.lighter(0.4));
    c.flat(circle(orb.x, orb.y, 12), radial(orb, 12, {pal::ink, pal::plum}), 2, magic.lighter(0.6));
    if (shielded) drawBarrier(c, 1, frame * 15);
}

void drawWings(Canvas& c, int frame) {
    c.mirrored(0, [&] {
        c.at(22, -72, 0.92, frame * 17 - 14, [&] {
            c.paint(path("M0 0Q20-44 50-46Q72-30 76 2Q64-8 56 10Q44-2 34 16Q20 4 0 14z"), pal::purple);
            c.stroke(path("M50-44L56 8M50-44L34 14"), pal::plum, 2);
        });
    });
}

void drawFlying(Canvas& c, double tilt, int frame) {
    c.rotated(tilt, middle, [&] {
        drawWings(c, frame);
        // He rises from 2 to -4 as the wings beat down from -14 to 20 degrees.
        c.at(0, 2 - frame * 3,
             [&] { drawAloft(c, {.mood = frame == 1 ? Laughing : Smug, .leftArm = 60, .rightArm = 60}); });
    });
}

// He dissolves in ever thinner stripes.
void drawVanishing(Canvas& c, int frame) {
    c.faded(1 - frame * 0.15, [&] {
        drawStanding(c, laughing);
        // Out of 12 units, frame * 2.2 are cut away, so 1 is left at frame 5. The group confines
        // the cuts and the fading to him and his shadow, which is why the twinkles come after it.
        for (int y = -180; y < 10 && frame > 0; y += 12) c.erase(rect(-100, y, 200, frame * 2.2));
    });
    drawTwinkleRing(c, middle, 50 + frame * 7, 6, frame * 30, pal::ice);
}

void drawTumbling(Canvas& c, int frame, bool winged) {
    // Turns even and odd frames into 0 and 2, the two ends of the wing beat.
    if (winged) drawWings(c, frame % 2 * 2);
    drawAloft(c, frame == 0 ? struck : DemonPose{Dazed, 125.0 - frame % 2 * 50, 75.0 + frame % 2 * 50, 0.9, false});
    c.paint(ellipse(12, -152, 9, 12), pal::pink, {.outline = 2});
    drawTwinkleRing(c, middle, 84, 5, frame * 30);
}

const Chapter demonActs([](Catalogue& art) {
    // Frames are numbered from 0, so the count has to agree with the ranges tested inside the
    // painter: drawRebirth, for one, ends with frame 7 and is given 8.
    const auto frames = [&](const std::string& stem, int count, const std::function<void(Canvas&, int)>& painter) {
        actor.addFrames(art, "Story/" + stem, count, painter);
    };
    frames("demon", 2, [](Canvas& c, int frame) {
        drawStanding(c, frame == 0 ? DemonPose{} : laughing);
        fx::sparkle(c, frame == 0 ? -76 : 72, frame == 0 ? -106 : -150, 10, pal::yellow);
    });
    frames("open_stage/demon_rebirth", 8, drawRebirth);

    frames("stage03/demon_invisible", 6, drawVanishing);
    frames("stage04/demon_float_front", 3, [](Canvas& c, int frame) { drawFlying(c, 0, frame); });
    frames("stage04/demon_float_left", 3, [](Canvas& c, int frame) { drawFlying(c, -13, frame); });
    frames("stage04/demon_float_right", 3, [](Canvas& c, int frame) { drawFlying(c, 13, frame); });
    frames("stage05/demon_barrier", 14, drawRaisingBarrier);
    actor.add(art, "Story/stage05/demon_barrier_reflect", [](Canvas& c) {
        drawAloft(c, laughing);
        drawBarrier(c, 1, 0, pal::yellow);
        fx::sparkle(c, 0, -18, 24);
    });
    frames("stage07/demon_hand", 2, [](Canvas& c, int frame) { drawSpell(c, frame, false); });
    frames("stage07/demon_barrier_hand", 2, [](Canvas& c, int frame) { drawSpell(c, frame, true); });

    frames("demon_dead00", 7, [](Canvas& c, int frame) { drawDemise(c, frame, pal::purple.lighter(0.5)); });
    frames("stage01/demon_dead01", 7, [](Canvas& c, int frame) { drawDemise(c, frame, pal::sand); });
    frames("stage03/demon_dead03", 4, [](Canvas& c, int frame) { drawTumbling(c, frame, false); });
    frames("stage04/demon_dead04", 5, [](Canvas& c, int frame) { drawTumbling(c, frame, true); });
    frames("stage06/demon_dead06", 8, [](Canvas& c, int frame) {
        // The shattering has already shown him struck, so stage 0 is left out. The four entries
        // serve frames 4 to 7.
        constexpr int stages[] = {1, 3, 4, 6};
        frame < 4 ? drawShattering(c, frame) : drawDemise(c, stages[frame - 4], pal::ice);
    });
    frames("stage07/demon_dead07", 9, [](Canvas& c, int frame) {
        // Goes on at stage 2 with frame 4 and ends at stage 6 with frame 8.
        frame < 4 ? drawShattering(c, frame) : drawDemise(c, frame - 2, pal::yellow.lighter(0.5));
    });
});

}  // namespace
}  // namespace quorravel::art
