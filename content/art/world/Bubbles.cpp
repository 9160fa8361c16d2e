// Speech bubbles. They are dark, for white text, and as wide as a 640-point screen allows where the actors put them.
#include "Art.h"

namespace quorravel::art {
namespace {

struct Bubble {
    const char* name;
    int width;
    int height;
    Color color;
    double tailX;  // Where the tail points down; 0 for no tail.
};

constexpr Color demonic = rgb(0x4d1f52);
constexpr Color heroic = rgb(0x22397a);
constexpr double tailHeight = 20;

constexpr Bubble bubbles[] = {
    {"Story/bg_talk_demon_ss.png", 378, 112, demonic, 0},  {"Story/bg_talk_demon_s.png", 378, 140, demonic, 318},
    {"Story/bg_talk_demon_m.png", 476, 164, demonic, 316}, {"Story/bg_talk_hero_s.png", 340, 120, heroic, 60},
    {"Story/bg_talk_hero_m.png", 378, 144, heroic, 60},
};

void drawBubble(Canvas& c, const Shape& shape, Color color) {
    c.stroke(shape, pal::ink, 10);
    c.flat(shape, linear({0, 0}, {0, c.height()}, {color, color.darker(0.45)}), 3, pal::cream);
}

const Chapter speech([](Catalogue& art) {
    for (const Bubble& bubble : bubbles) {
        art.add(Sheet::Story, bubble.name, bubble.width, bubble.height, [bubble](Canvas& c) {
            const double bottom = bubble.height - 5 - (bubble.tailX > 0 ? tailHeight : 0);
            Shape shape = rect(5, 5, bubble.width - 10, bottom - 5, 14);
            if (bubble.tailX > 0) shape += polygon({{-14, -2}, {14, -2}, {0, tailHeight}}).moved(bubble.tailX, bottom);
            drawBubble(c, shape, bubble.color);
        });
    }
    // Beside the hero, with the tail pointing sideways at him.
    art.add(Sheet::Story, "Story/stage04/bg_talk_hero_left.png", 254, 112, [](Canvas& c) {
        drawBubble(c, rect(12, 5, 226, 102, 14) + polygon({{236, 44}, {249, 56}, {236, 68}}), heroic);
    });
    art.add(Sheet::Story, "Story/text_arrow.png", 26, 22, [](Canvas& c) {
        c.paint(polygon({{2, 3}, {24, 3}, {13, 19}}, 3), pal::gold, {.outline = 2});
    });
});

}  // namespace
}  // namespace quorravel::art
