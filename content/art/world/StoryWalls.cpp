// The walls that the demon lord hides behind.
#include "creatures/Weapons.h"
#include "world/Scenery.h"

namespace quorravel::art {
namespace {

// The 14 below the origin make room for the shadow, which reaches 12 down.
constexpr FrameFormat doorWall{Sheet::Story, 260, 130, {130, 116}};
// Both halves of the ring share one centre, 30 below his.
constexpr FrameFormat ring{Sheet::Story, 290, 220, {145, 110}};
// Centred on the lower edge of the ring's front half.
constexpr FrameFormat swords{Sheet::Story, 270, 150, {135, 75}};

constexpr Color brick = rgb(0xd08662);

void drawDoorWall(Canvas& c) {
    c.fill(ellipse(0, 0, 128, 12), pal::black.alpha(0.3));
    // The stones divide the wall evenly: eight of 29 make its 232, and six courses of 18 its
    // height of 108.
    drawWall(c, battlement(0, 0, 232, 108, 6), brick, 29, 18);
    c.paint(archway(0, 0, 68, 82), pal::stone);
    c.paint(archway(0, 0, 50, 71), pal::wood, {.outline = 2});
    c.stroke(path("M-9-2V-62M9-2V-62"), pal::brown, 2);
    c.flat(box(0, -16, 50, 5) + box(0, -42, 48, 5), pal::slate, 1.2);
    c.flat(circle(15, -29, 4), pal::gold, 1.6);
}

void drawRingBack(Canvas& c) {
    drawWall(c, path("M-132-8Q-126-52 0-52T132-8V56Q126 16 0 16T-132 56z"), pal::slate, 30, 18);
    c.cord(path("M-130-6Q-126-52 0-52T130-6"), pal::steel.darker(0.15), 11);
}

void drawRingFront(Canvas& c) {
    // Four wider on each side than the back half, so it covers that half's ends when laid over it.
    drawWall(c, path("M-136-4Q-130 32 0 32T136-4V62Q130 104 0 104T-136 62z"), pal::stone.lighter(0.15), 30, 18);
    c.cord(path("M-131-6Q-128 30 0 30T131-6"), pal::steel, 11);
}

// Every frame adds two swords and widens the crack between them.
void drawStuckSwords(Canvas& c, int frame) {
    // The scale goes from 0.3 to 1.02 over the seven frames.
    c.at(0, -40, 0.3 + frame * 0.12, [&] {
        c.stroke(path("M0 0L-14-8-24 4-44-6-62 2M0 0L12-12 28-4 42-16 64-8M0 0L-4-16 4-30M0 0L8 14 0 28"), pal::ink,
                 3.5);
    });
    if (frame == 6) c.fill(star(0, -42, 27, 17, 7), pal::ink);
    // Counts down, so that the first sword, in the middle, is painted last and stays in front.
    // Frame 0 shows one sword, frame 6 thirteen.
    for (int sword = frame * 2; sword >= 0; --sword) {
        const int rank = (sword + 1) / 2;
        // Odd swords go to the right and even ones to the left, 15 further out with each rank,
        // while odd ranks sit lower. Sword 1 lands at (15, -28) and sword 3 at (30, -48).
        const Point tip{rank * (sword % 2 ? 15 : -15), -44 + rank % 2 * 18 - rank * 2};
        c.at(tip.x, tip.y, 0.72, -tip.x * 0.35, [&] {
            c.fill(ellipse(0, 0, 10, 4), pal::ink);
            // Only what lies below the hole is kept, so the blade seems to vanish into the wall.
            c.clipped(rect(-50, 0, 100, 100), [&] { c.at(0, 34, [&] { drawSword(c, 0); }); });
        });
    }
}

const Chapter storyWalls([](Catalogue& art) {
    doorWall.add(art, "Story/stage01/demon_wall00", drawDoorWall);
    ring.add(art, "Story/stage02/demon_wall01_back", drawRingBack);
    ring.add(art, "Story/stage02/demon_wall01_front", drawRingFront);
    swords.addFrames(art, "Story/stage02/stick_sword", 7, drawStuckSwords);
});

}  // namespace
}  // namespace quorravel::art
