// The hero as he appears in the stories, and his holy stones.
#include "creatures/Weapons.h"
#include "world/Flourishes.h"
#include "world/Heroes.h"

namespace quorravel::art {
namespace {

constexpr FrameFormat actor{Sheet::Story, 128, 130, {64, 124}};
constexpr double zoom = 1.35;
// Where he holds a stone up, from his feet.
constexpr Point heldStone{44, -78};
// The scenes centre the stone's light on (56, 81) from the lower left of his frame; this origin is on the stone.
constexpr FrameFormat light{Sheet::Story, 264, 184, {132 + 64 + heldStone.x - 56, 92 + 124 + heldStone.y - (130 - 81)}};
// Centred 30 to the right of him; the origin is at his feet.
constexpr FrameFormat dropped{Sheet::Story, 120, 130, {30, 124}};
constexpr FrameFormat bag{Sheet::Story, 64, 72, {32, 52}};
constexpr FrameFormat stone{Sheet::Story, 48, 48, {24, 24}};

// A stone that is not holy loses its glow as well as its colours. The radius of 12 matters to the
// falling stone below, which rests at that height.
void drawStone(Canvas& c, Point at, bool holy = true) {
    if (holy) c.glow(at.x, at.y, 24, pal::ice.alpha(0.7));
    c.paint(circle(at.x, at.y, 12), holy ? pal::sky.lighter(0.35) : pal::plum.greyed(0.5), {.outline = 2.4});
    c.fill(fx::twinkle(at.x, at.y, 8), holy ? pal::white : pal::ink);
}

void drawActor(Canvas& c, const HeroPose& pose, double lift = 0) {
    // The lift is passed inside the zoom and so grows with him: a lift of 4 raises him by 5.4 in
    // the frame.
    c.at(0, 0, zoom, [&] { drawHeroOnGround(c, 0, pose, lift); });
}

void drawHoldingStone(Canvas& c, bool holy) {
    drawActor(c, {.facing = Facing::Back, .leftArm = 40, .rightArm = 138});
    // heldStone is measured in the frame, after the zoom, so the stone is drawn outside drawActor.
    // It has to be moved by hand if the zoom or the right arm's angle changes.
    drawStone(c, heldStone, holy);
}

// He turns round (the first two frames also serve for a defeat), crouches and jumps with a sword held high.
void drawVictory(Canvas& c, int frame) {
    if (frame < 3) {
        // The third frame squashes him to 0.9 of his height about his feet, which stay on the
        // ground.
        c.stretched(1, frame == 2 ? 0.9 : 1, {}, [&] { drawActor(c, {frame == 0 ? Facing::Left : Facing::Front}); });
        return;
    }
    // One entry for each of frames 3 to 7; more frames in the catalogue need more entries here.
    constexpr double lifts[] = {2, 4, 3, 0, 0};
    const double lift = lifts[frame - 3];
    const Point hand = heroHand(135) * zoom;
    // The sword is outside his zoom, so both the hand and the lift are scaled here to keep it in
    // his grip. It is drawn before him, which leaves his fist in front of the hilt.
    c.at(hand.x + 3, hand.y - 18 - lift * zoom, 0.58, 8, [&] { drawSword(c, 0); });
    drawActor(c, {.leftArm = 55, .rightArm = 135, .mood = Mood::Happy}, lift);
    if (frame > 5) fx::sparkle(c, 50, -104, frame == 6 ? 7 : 12, pal::yellow);
}

void drawHolyLight(Canvas& c, int frame) {
    // Grows from 22 to 78 over the nine frames. The light's origin lies 80 from the right edge of
    // its frame, so there is hardly room for more.
    const double reach = 22 + frame * 7;
    c.glow(0, 0, reach, pal::ice.alpha(0.9));
    // Turns by 11.25 degrees a frame. With eight points the star looks the same after 45, that is
    // after four frames.
    c.fill(star(0, 0, reach, reach * 0.16, 8).rotated(frame * 22.5 / 2),
           radial({}, reach, {pal::white, pal::yellow.alpha(0.8), pal::yellow.alpha(0.1)}));
    fx::sparkle(c, 0, 0, 12 + frame);
}

void drawBag(Canvas& c, int frame) {
    // The first frame is a little narrower and taller, pulled about a point near the bag's bottom
    // so that it does not slide. The second is at rest and the third stands open, with light
    // coming out.
    c.stretched(frame == 0 ? 0.9 : 1, frame == 0 ? 1.1 : 1, {0, 14}, [&] {
        c.paint(path("M-9-20C-34-8-32 15 0 15S34-8 9-20z"), pal::wood);
        c.fill(fx::twinkle(0, 0, 8), pal::cream);
        if (frame < 2) {
            c.paint(polygon({{-7, -20}, {-14, -33}, {0, -30}, {14, -33}, {7, -20}}, 2), pal::wood, {.outline = 2.4});
            c.flat(box(0, -20, 21, 4, 2), pal::red, 2);
        } else {
            c.paint(ellipse(0, -18, 20, 7), pal::wood.lighter(0.2));
            c.fill(ellipse(0, -18, 15, 4), pal::ink);
            c.glow(0, -24, 24, pal::ice.alpha(0.8));
        }
    });
}

const Chapter storyHero([](Catalogue& art) {
    for (const auto& [word, facing] : facingNames) {
        const std::string stem = named("Story/hero_%s", word);
        // The facing is copied into the lambdas, so they do not depend on the loop's variable if
        // they are called after it has gone.
        actor.add(art, stem, [to = facing](Canvas& c) { drawActor(c, {to}); });
        actor.addFrames(art, stem, 3, [to = facing](Canvas& c, int frame) { drawActor(c, walkingPose(to, frame)); });
    }
    actor.addFrames(art, "Story/quorravel", 3,
                    [](Canvas& c, int frame) { c.at(0, 0, zoom, [&] { drawHeroThrowing(c, 0, frame); }); });
    actor.addFrames(art, "Story/hero_win", 8, drawVictory);

    actor.addFrames(art, "Story/stage06/have_holystone", 4, [](Canvas& c, int frame) {
        drawHoldingStone(c, true);
        fx::sparkle(c, heldStone.x + 7, heldStone.y - 9, frame * 4 + 1);
    });
    light.addFrames(art, "Story/stage06/holystone_light", 9, drawHolyLight);
    stone.add(art, "Story/stage06/holystone", [](Canvas& c) { drawStone(c, {}); });

    actor.add(art, "Story/stage07/have_holystone_dark", [](Canvas& c) { drawHoldingStone(c, false); });
    actor.add(art, "Story/stage07/hero_dead_no_weapon", [](Canvas& c) {
        c.stretched(1.04, 0.92, {},
                    [&] { drawActor(c, {.leftArm = 8, .rightArm = 8, .lean = -6, .mood = Mood::Sad}); });
    });
    dropped.addFrames(art, "Story/stage07/holystone_drop", 7, [](Canvas& c, int frame) {
        // Heights of the stone's centre. 12 is its radius and so means lying on the ground: it
        // falls from 82, bounces to 30 and then to 17, and moves 5 to the right each frame.
        constexpr double heights[] = {82, 56, 12, 30, 12, 17, 12};
        drawStone(c, {heldStone.x + frame * 5, -heights[frame]}, false);
    });
    bag.addFrames(art, "Story/stage07/stone_bag", 3, drawBag);
    stone.add(art, "Story/stage07/holystone_put", [](Canvas& c) {
        // Placed just under the stone's lower edge and painted first, so that the stone seems to
        // rest on a surface.
        c.fill(ellipse(0, 13, 13, 4), pal::black.alpha(0.3));
        drawStone(c, {});
    });
});

}  // namespace
}  // namespace quorravel::art
