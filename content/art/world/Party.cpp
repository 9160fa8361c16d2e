// The hero and the partners as they appear on the board.
#include "creatures/Treasure.h"
#include "world/Flourishes.h"
#include "world/Heroes.h"

namespace quorravel::art {
namespace {

// The coffin rattles, its lid swings open, it goes up in smoke and the partner jumps for joy.
void drawBirth(Canvas& c, int id, int frame) {
    if (frame < 3) {
        c.at(0, -42, 0.88, (frame - 1) * 7, [&] { drawCoffin(c, true); });
        if (frame == 2) drawTwinkleRing(c, {0, -44}, 42, 5, 10);
    } else if (frame < 5) {
        c.at(0, -42, 0.88, [&] {
            drawCoffin(c);
            c.fill(polygon({{-18, -40}, {18, -40}, {34, -19}, {24, 41}, {-24, 41}, {-34, -19}}, 3),
                   pal::wine.darker(0.4));
        });
        c.at(0, -6, 0.85, [&] { drawHero(c, id, {.leftArm = 5, .rightArm = 5}); });
        c.stretched(frame == 3 ? 0.65 : 0.25, 1, {frame == 3 ? 40 : 46, 0},
                    [&] { c.at(0, -42, 0.88, [&] { drawCoffin(c, true); }); });
    } else {
        constexpr double lifts[] = {0, 5, 9, 4, 0};
        const double arms = frame == 9 ? 40 : 135;
        drawHeroOnGround(c, id, {.leftArm = arms, .rightArm = arms, .mood = Mood::Happy}, lifts[frame - 5]);
        if (frame < 7) drawSmokeRing(c, {0, -44}, 48, frame == 5 ? 0.15 : 0.6);
        if (frame >= 7) drawTwinkleRing(c, {0, -42}, 42, 13 - frame, frame * 25);
    }
}

void drawFallen(Canvas& c, int id) {
    c.fill(ellipse(0, -9, 34, 7), pal::black.alpha(0.28));
    c.at(33, -26, 0.84, -86, [&] { drawHero(c, id, {.leftArm = 60, .rightArm = 80, .mood = Mood::Fainted}); });
    c.paint(path("M8-42Q2-50 3-62C4-78 28-78 27-61Q26-50 8-42z"), pal::ice, {.outline = 1.6});
    c.fill(circle(11, -63, 1.6).mirrored(15), pal::ink);
    c.stroke(ellipse(15, -81, 8, 2.5), pal::yellow, 2);
}

// Partners stand shoulder to shoulder, so they are a little smaller than the hero.
double statureOf(int id) {
    return id == 0 ? 1 : 0.86;
}

// They also stand high in their frames, which keeps their shoulders above the summon buttons.
double footLineOf(int id) {
    return 90 * statureOf(id);
}

void addCharacter(Catalogue& art, int id) {
    const std::string stem = named("Character/%02d_", id);
    const FrameFormat figure{Sheet::Character, 88, 96, {44, footLineOf(id)}, statureOf(id)};
    for (const auto& [word, facing] : facingNames) {
        figure.add(art, stem + word, [id, to = facing](Canvas& c) { drawHeroOnGround(c, id, {to}); });
        figure.addFrames(art, stem + word, 3,
                         [id, to = facing](Canvas& c, int frame) { drawHeroOnGround(c, id, walkingPose(to, frame)); });
    }
    figure.addFrames(art, stem + "attack", 3, [=](Canvas& c, int frame) { drawHeroThrowing(c, id, frame); });
    figure.add(art, stem + "dead", [=](Canvas& c) { drawFallen(c, id); });
    if (id == 0) return;
    const FrameFormat birth{Sheet::Character, 92, 96, {46, footLineOf(id)}, statureOf(id)};
    birth.addFrames(art, stem + "birth", 10, [=](Canvas& c, int frame) { drawBirth(c, id, frame); });
}

const Chapter party([](Catalogue& art) {
    for (int id = 0; id < characterCount; ++id) addCharacter(art, id);
});

}  // namespace
}  // namespace quorravel::art
