// The logo, and the furniture of the title and loading screens.
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// The game's name, its letters bouncing along an arch.
void wordmark(Canvas& c) {
    // Letters are cut out one byte at a time, so the name has to stay plain ASCII.
    constexpr std::string_view name = "Quorravel";
    std::vector<Shape> letters;
    double width = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const Shape letter = lettering(name.substr(i, 1), i == 0 ? 146 : 112, Language::ZH).moved(0, i == 0 ? -10 : 0);
        // Letters are set side by side by their measured widths, each centred in its own space,
        // with 8 between them. The width ends up with one spare gap of 8 after the last letter.
        letters.push_back(letter.moved(width + letter.bounds().width / 2, 0));
        width += letter.bounds().width + 8;
    }
    int hop = 1;
    for (Shape& letter : letters) {
        const double middle = letter.bounds().centre().x;
        // Across runs from about -1 at the left end to 1 at the right. It turns the letters
        // outwards by up to 9 degrees, and its square lowers the ends by up to 22, which makes the
        // arch. Hop adds 2 either way by turns.
        const double across = middle / width * 2 - 1;
        // The spare gap shifts the letters' middle 4 to the left of half the width, so 314 rather
        // than 310 centres them in the logo.
        letter = letter.rotated(across * 9 + hop * 2, {middle, 0})
                     .moved(314 - width / 2, 122 + across * across * 22 + hop * 2);
        hop = -hop;
    }
    const Brush gold = linear({0, 70}, {0, 190}, {pal::cream, pal::yellow, pal::gold, pal::orange});
    // Each layer is finished for the whole word before the next begins. Drawn letter by letter,
    // one letter's thick outline would cover the face of its neighbour.
    for (const Shape& letter : letters) c.stroke(letter + letter.moved(0, 8), pal::ink, 24);
    for (const Shape& letter : letters) c.flat(letter.moved(0, 8), pal::wine, 6, pal::wine);
    for (const Shape& letter : letters) {
        c.stroke(letter, pal::brown.darker(), 11);
        c.stroke(letter, gold, 6);
        c.fill(letter, gold);
    }
}

void logo(Canvas& c) {
    // The group gets a single cream outline round its joint silhouette. Inside it the order is
    // from back to front: swords, shield, crown, name, ribbon.
    c.outlined(4, pal::cream, [&] {
        c.mirrored(310, [&] { place(c, icon::heroSword(2), 398, 96, 190, 6); });
        c.paint(path("M310 30Q350 52 392 48Q398 170 310 216Q222 170 228 48Q270 52 310 30Z"), pal::blue, {.outline = 6});
        place(c, icon::crown, 310, 52, 76);
        wordmark(c);
        ribbon(c, 310, 228, 420, pal::red);
    });
    c.text({"クオラベル ～勇者は剣を投げる～", "～只會丟劍的勇者～", "～只会扔剑的勇者～"}, 310, 227,
           {.size = 28, .maxWidth = 392});
    // The first entry spells out the tuple type, and the bare braces after it take the same one.
    for (const auto& [x, y, size] : {std::tuple{72, 78, 40}, {548, 96, 30}, {440, 104, 20}})
        place(c, icon::sparkle, x, y, size);
}

// As wide as a tablet; a phone shows the middle 640 points.
void rankingBar(Canvas& c) {
    c.flat(rect(-4, -4, 860, 60), linear({0, 0}, {0, 56}, {pal::night.alpha(0.9), pal::navy.alpha(0.9)}), 0);
    c.cord(line({{0, 56}, {852, 56}}), pal::gold, 3, 2);
    // Digits marks where the number's space begins. The caption ends 16 before it and is at most
    // 86 wide: for 510 it fills 408 to 494, clear of the first well, which ends at 402.
    const auto column = [&](double digits, const Words& mode) {
        c.text(mode, digits - 16, 29,
               {.size = 20, .color = pal::gold, .outline = 2, .maxWidth = 86, .align = Align::Right});
        well(c, digits - 8, 11, 140, 37);
    };
    place(c, icon::trophy, 140, 29, 36);
    column(270, {"ストーリー", "故事模式", "故事模式"});
    column(510, {"エンドレス", "無盡模式", "无尽模式"});
}

const Chapter title([](Catalogue& art) {
    // The empty foot lifts the logo clear of the line about the saved game.
    art.addWorded(Sheet::UI, "UI/title_logo.png", 620, 304, logo);
    art.addWorded(Sheet::UI, "UI/header_ranking.png", 852, 60, rankingBar);
    art.add(Sheet::UI, "UI/bg_language.png", 440, 420, [](Canvas& c) {
        window(c);
        place(c, icon::globe, 220, 52, 56);
        c.inLanguage(Language::ZH, [&] { c.text("言語 / 語言 / 语言", 220, 110, {.size = 28, .color = pal::gold}); });
    });

    art.add(Sheet::UI, "UI/loading_frame.png", 440, 44, [](Canvas& c) {
        c.paint(rect(3, 3, 434, 38, 19), pal::gold);
        c.flat(rect(10, 10, 420, 24, 12), pal::night, 2);
    });
    // This bar is 4 smaller each way than the dark groove of the frame above, 420 by 24, which
    // leaves a margin of 2 all round. Change both together.
    art.add(Sheet::UI, "UI/loading_progress.png", 416, 20, [](Canvas& c) {
        const Shape bar = rect(0, 0, 416, 20, 10);
        c.fill(bar, linear({0, 0}, {0, 20}, {pal::lime, pal::green}));
        c.clipped(bar, [&] {
            // The stripes overshoot the bar's top and bottom, so the clip cuts their ends flush.
            for (int x = 0; x < 416; x += 28) c.stroke(line({{x, 24}, {x + 18, -4}}), pal::white.alpha(0.22), 9);
        });
    });
});

}  // namespace
}  // namespace quorravel::art
