/*
 * Draws the bars, buttons, badges and banners of a stage and enters them in the catalogue through
 * the chapter at the end. The larger pieces have functions of their own, and the small ones are
 * lambdas inside the chapter. Captions in three languages go in through addWorded; a picture
 * entered with add that needs lettering picks its language itself with inLanguage. Coordinates
 * count from the picture's top left corner, whereas icons are centred on the origin and need place
 * to move them.
 */
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// Three captions, over the wells where the top bar writes the round, the diamonds and the coins.
void addHeader(Catalogue& art, const char* name, Color color, const Words& rounds, const Icon& roundIcon) {
    art.addWorded(Sheet::UI, name, 370, 80, [=](Canvas& c) {
        plate(c, color);
        // A column's symbol covers its first 26 units and the caption starts at 29, with its width
        // capped so that it ends 1 short of the well's right edge.
        const auto column = [&](double x, double width, const Icon& symbol, const Words& caption) {
            well(c, x, 40, width, 32);
            place(c, symbol, x + 13, 22, 26);
            c.text(caption, x + 29, 22,
                   {.size = 17, .color = pal::cream, .outline = 2, .maxWidth = width - 30, .align = Align::Left});
        };
        // The wells span 9 to 92, 98 to 187 and 193 to 363 of the 370, with gaps of 6. Widening
        // one means moving its neighbours, and the numbers written over them.
        column(9, 83, roundIcon, rounds);
        column(98, 89, icon::diamond, {"ダイヤ", "鑽石", "钻石"});
        column(193, 170, icon::coin, {"コイン", "金幣", "金币"});
    });
}

// Makes the set of pictures for one summon, all from the same face. For id 0 the first name is
// Skills/btn_summon_00_off.png. The painters copy what they capture, so they don't depend on this
// call's locals.
void addSummonButtons(Catalogue& art, int id, Color color) {
    const auto add = [&](const char* ending, const Painter& painter) {
        art.add(Sheet::Skills, named("Skills/btn_summon_%02d_%s.png", id, ending), 80, 85, painter);
    };
    const Face face{color, {}, [=](Canvas& c) { place(c, icon::summon(id), 0, 0, 118); }};
    add("off", [=](Canvas& c) { button(c, face, Look::Normal); });
    add("on", [=](Canvas& c) { button(c, face, Look::Pressed); });
    add("nomp", [=](Canvas& c) { c.tinted(pal::night.alpha(0.55), [&] { button(c, face, Look::Normal); }); });
    add("lock", [=](Canvas& c) {
        button(c, {pal::slate, {}, silhouette(face.icon)}, Look::Normal);
        place(c, icon::padlock, 60, 60, 28);
    });
    add("effect", [=](Canvas& c) {
        const Shape rim = rect(4, 4, 72, 77, 15);
        // The rays reach 70 from the centre, well past the rim, and are cut off by it.
        c.clipped(rim, [&] { rays(c, 40, 42, 70, color.lighter().alpha(0.7)); });
        c.cord(rim, pal::yellow, 4, 1.5);
        place(c, icon::sparkle, 14, 14, 26);
        place(c, icon::sparkle, 67, 70, 22);
    });
}

void cancelZone(Canvas& c) {
    c.fill(linear({0, 0}, {0, 130}, {pal::red.alpha(0), pal::red}));
    // Low down, clear of the party and the buttons.
    place(c, icon::cross, 426, 202, 32);
    c.text({"はなすとキャンセル", "放開即可取消", "松开即可取消"}, 426, 242, {.size = 30});
}

void bossBanner(Canvas& c) {
    const Shape band = rect(0, 22, 852, 296);
    c.fill(band, linear({0, 22}, {0, 318}, {pal::night, pal::wine, pal::night}));
    c.clipped(band, [&] { rays(c, 510, 160, 420, pal::red.alpha(0.7)); });
    // The tapes cover 4 to 34 and 306 to 336, so each lies 12 over an edge of the band, which runs
    // from 22 to 318.
    for (int y : {4, 306}) {
        const Shape tape = rect(0, y, 852, 30);
        c.flat(tape, pal::gold);
        c.clipped(tape, [&] {
            // Ink stripes are 26 wide and repeat every 56, leaving 30 of gold between them. They
            // start at -30 and run past the right end, and the clip trims them there.
            for (int x = -30; x < 852; x += 56) {
                c.fill(polygon({{x, y + 30}, {x + 26, y}, {x + 52, y}, {x + 26, y + 30}}), pal::ink);
            }
        });
    }
}

// What lies behind the banner: a parapet, which also has to look finished with no banner on it.
void bannerBackdrop(Canvas& c) {
    // The slab is wider than the picture and deeper than its 96, so only its top edge can be seen.
    c.flat(rect(-4, 6, 860, 100), linear({0, 6}, {0, 96}, {pal::navy, pal::night}), 0);
    for (int row = 0; row < 3; ++row) {
        // Stones are 66 wide with gaps of 5. Odd rows start 35 further right, about half a stone,
        // so the joints don't line up from row to row.
        for (int x = row % 2 ? -19 : -54; x < 852; x += 71) {
            c.flat(rect(x, 14 + row * 29, 66, 24), rowColor.alpha(0.4 - row * 0.11), 0);
        }
    }
    c.cord(line({{0, 6}, {852, 6}}), pal::gold, 3, 2);
}

const Chapter stageBars([](Catalogue& art) {
    addHeader(art, "UI/header.png", rowColor, {"のこり", "剩餘", "剩余"}, icon::flag);
    addHeader(art, "UI/header_tutorial.png", pal::forest, {"れんしゅう", "練習", "练习"}, icon::flag);
    addHeader(art, "UI/header_endless.png", pal::plum, {"ラウンド", "回合", "回合"}, icon::infinity);

    // These two end short of the hero's leftmost stand.
    art.add(Sheet::UI, "UI/frame_mp.png", 120, 40, [](Canvas& c) {
        plate(c, pal::plum);
        well(c, 42, 7, 72, 26);
        c.inLanguage(Language::ZH,
                     [&] { c.text("MP", 23, 19, {.size = 18, .color = pal::pink.lighter(), .outline = 2}); });
        c.stroke(line({{83, 12}, {77, 28}}), pal::steel, 2);
    });
    art.add(Sheet::UI, "UI/frame_sword.png", 120, 46, [](Canvas& c) {
        plate(c, pal::blue.darker(0.15));
        well(c, 42, 7, 72, 31);
        place(c, icon::sword, 23, 23, 32);
    });
    art.add(Sheet::UI, "UI/bg_speed_up_count.png", 112, 36, [](Canvas& c) {
        plate(c, pal::teal.darker(0.5));
        place(c, icon::fastForward, 18, 18, 20);
    });
    art.add(Sheet::UI, "UI/icon_notice.png", 34, 34, [](Canvas& c) {
        c.flat(circle(17, 17, 14.5), pal::white, 2);
        c.fill(circle(17, 17, 12.5), pal::red);
        c.fill(capsule({17, 10}, {17, 17.5}, 2.8, 1.8) + circle(17, 24, 2.4), pal::white);
    });

    // The id picks the colour, the icon and the file name alike, so summonColors needs an entry
    // for each id counted here.
    for (int id = 0; id < 4; ++id) {
        addSummonButtons(art, id, summonColors[id]);
    }

    art.add(Sheet::File, "attack_arrow.png", 20, 20, [](Canvas& c) {
        c.flat(circle(10, 10, 6.5), radial({8, 8}, 9, {pal::white, pal::yellow, pal::gold}), 2);
    });
    art.add(Sheet::File, "UI/bg_banner.png", 852, 96, bannerBackdrop);
    art.addWorded(Sheet::UI, "UI/frame_cancel.png", 852, 270, cancelZone);
    art.addWorded(Sheet::UI, "UI/txt_critical.png", 130, 64, [](Canvas& c) {
        // Stretching about the star's own centre keeps it in place: the points at radius 30 reach
        // 60 sideways, from 5 to 125 of the 130.
        c.flat(star(65, 32, 30, 19, 10, 1).stretched(2, 1, {65, 32}), pal::red, 2);
        c.rotated(-6, c.centre(), [&] {
            headline(c, {"クリティカル!", "暴擊!", "暴击!"}, 65, 31, 26, 110, pal::yellow);
        });
    });

    art.add(Sheet::BossCutIn, "BossCutIn/frame_cutin_boss.png", 852, 340, bossBanner);
    // The boss overlaps the right end of the caption, which is therefore left empty.
    art.addWorded(Sheet::BossCutIn, "BossCutIn/txt_cutin_boss.png", 310, 230, [](Canvas& c) {
        c.rotated(-6, {128, 115}, [&] {
            place(c, icon::skull, 128, 38, 58);
            c.inLanguage(Language::ZH, [&] { headline(c, {"", "BOSS", ""}, 122, 108, 84, 208); });
            c.text({"あらわる！", "強敵來襲！", "强敌来袭！"}, 132, 182, {.size = 42, .outline = 5, .maxWidth = 220});
        });
    });
});

}  // namespace
}  // namespace quorravel::art
