/*
 * Turns one body function into the named frame pictures of a monster, and adds the hit point bars.
 * `addMonster` and `addBoss` choose folder, size and colours; `addFrames` then runs the body once
 * per pose, placed, squashed and tinted to suit it.
 */
#include "creatures/monsters/Monster.h"

namespace quorravel::art::monsters {
namespace {

constexpr int firstMiddleId = 50;
constexpr int bossColor = 5;

struct Pose {
    const char* name;
    Mood mood;
    double beat;
    Point squash;
    Color wash;
};

constexpr Pose poses[] = {
    {"idle_00", Mood::Calm, 0, {0.98, 0.995}, pal::clear},
    {"idle_01", Mood::Calm, 1, {1.0, 0.965}, pal::clear},
    {"damage_00", Mood::Hurt, 1, {1.0, 0.9}, pal::white.alpha(0.28)},
    {"damage_01", Mood::Hurt, 0, {0.94, 0.99}, pal::red.alpha(0.16)},
    {"dead", Mood::Dead, 0, {1.0, 0.78}, pal::slate.alpha(0.3)},
};

void addFrames(Catalogue& art, const std::string& stem, int cells, Body body, Color color) {
    constexpr double reaches[] = {45, 75, 100};
    // `cells` must be 1, 2 or 3, as it indexes the table directly.
    const double reach = reaches[cells - 1];
    const double half = 45 * cells;
    for (const Pose& pose : poses) {
        if (cells == 3 && pose.mood == Mood::Dead) continue;  // A boss dies shaking in its damage frame.
        art.add(Sheet::Monster, stem + "_" + pose.name + ".png", 90 * cells, 90 * cells, [=](Canvas& c) {
            c.tinted(pose.wash, [&] {
                // Moves the origin to the middle and scales the reach to the picture's edge: 45 /
                // 45 = 1, 90 / 75 = 1.2 or 135 / 100 = 1.35.
                c.at(half, half, half / reach, [&] {
                    // Squashing about the bottom edge keeps the feet in place: at 0.9 a middle
                    // monster's top sinks from -75 to -60.
                    c.stretched(pose.squash.x, pose.squash.y, {0, reach}, [&] {
                        body(c, {color, pose.mood, pose.beat});
                    });
                });
            });
        });
    }
}

const Chapter hitPointBars([](Catalogue& art) {
    const std::pair<const char*, int> sizes[] = {{"s", 74}, {"m", 156}, {"boss", 240}};
    for (const auto& [size, width] : sizes) {
        // The gauge is 4 wider and 4 higher than its bar, which leaves a margin of 2 all round: 78
        // by 10 for a bar of 74 by 6.
        art.add(Sheet::Monster, named("Monster/hp_%s_gauge.png", size), width + 4, 10,
                [](Canvas& c) { c.flat(rect(2, 2, c.width() - 4, 6, 3), pal::slate.darker(0.3), 2); });
        art.add(Sheet::Monster, named("Monster/hp_%s_bar.png", size), width, 6, [](Canvas& c) {
            c.fill(rect(0, 0, c.width(), 6, 3), linear({0, 0}, {0, 6}, {pal::red.lighter(0.55), pal::red, pal::red}));
        });
    }
});

}  // namespace

void addMonster(Catalogue& art, int id, Body body, Color common, Color tough) {
    const int cells = id < firstMiddleId ? 1 : 2;
    addFrames(art, named("Monster/1/monster_%02d", id), cells, body, common);
    addFrames(art, named("Monster/2/monster_%02d", id), cells, body, tough);
}

void addBoss(Catalogue& art, const std::string& key, Body body, Color color) {
    addFrames(art, named("Monster/%d/boss_%s", bossColor, key.c_str()), 3, body, color);
}

}  // namespace quorravel::art::monsters
