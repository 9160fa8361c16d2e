#pragma once

#include "draw/Canvas.h"
#include "draw/Random.h"

// The one header that drawing code includes. Every file under content/art adds its own pictures:
//
//     const Chapter slimes([](Catalogue& art) {
//         for (int frame = 1; frame <= 2; ++frame) {
//             art.add(Sheet::Monster, named("Monster/slime_%02d.png", frame), 90, 90, [=](Canvas& c) {
//                 c.paint(ellipse(45, 50, 38 + frame, 34 - frame), pal::green);
//                 c.fill(circle(33, 46, 4).mirrored(45), pal::ink);
//             });
//         }
//     });
//
// To look at them: `build/release/bin/assetgen --contact sheets --filter Monster/ --zoom 2`.
namespace quorravel::art {

// The groups of sprite sheets that the game loads, and `File` for a picture that is a file of its own.
enum class Sheet {
    Achievement,
    BossCutIn,
    Character,
    Item,
    Map,
    Monster,
    Pause,
    Skills,
    Stage,
    StageObject,
    Story,
    Trade,
    Tutorial,
    UI,
    Weapon,
    WeaponList,
    DailyBonus,
    File,
};

// Painters run later, on several threads at once: capture by value and change nothing shared.
using Painter = std::function<void(Canvas&)>;

struct Picture {
    Sheet sheet;
    std::string name;
    int width;
    int height;
    Painter painter;
    bool worded = false;
    Language language = Language::JP;

    Canvas draw() const;
};

// Every picture of the game, as a recipe.
class Catalogue {
public:
    // The pictures of all chapters, sorted by name. Throws if a sheet would get one name twice.
    static std::vector<Picture> collect();

    void add(Sheet sheet, std::string name, int width, int height, Painter painter);
    // A picture with words, drawn once for each language. Only UI, BossCutIn and DailyBonus have sheets for them.
    void addWorded(Sheet sheet, const std::string& name, int width, int height, const Painter& painter);

private:
    std::vector<Picture> pictures_;
};

// Defining one of these at file scope enters that file's pictures in the catalogue.
struct Chapter {
    explicit Chapter(void (*addPictures)(Catalogue&));
};

// A name from a printf pattern.
[[gnu::format(printf, 1, 2)]] std::string named(const char* pattern, ...);

}  // namespace quorravel::art
