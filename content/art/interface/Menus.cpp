/*
 * Adds the frames, signs, sliders, medals and small icons of the menus. Larger pictures have their
 * own drawing functions, and small ones are drawn in lambdas; the chapter at the end gives each
 * its sheet, name and size. Coordinates inside a drawing function are fixed for that size, so the
 * two must change together. Pictures with translated text go through addWorded, the others through
 * add.
 */
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// A wooden sign that hangs above a menu.
void addSign(Catalogue& art, const char* name, const Words& words, const Icon& symbol) {
    art.addWorded(Sheet::UI, name, 330, 86, [=](Canvas& c) {
        // The board spans 4 to 316, so its middle is 160, not the canvas's 165. Mirroring there
        // puts cords and nails at 70 and 250. The cords come first so that the board covers their
        // lower ends.
        c.cord(line({{70, 0}, {70, 16}}).mirrored(160), pal::sand, 4, 2);
        c.paint(rect(4, 14, 312, 68, 14), pal::wood, {.shade = 0.7, .shine = 0.7});
        c.stroke(path("M90 36H200M230 36H300M20 60H120M160 60H280"), pal::brown.alpha(0.3), 2);
        c.flat(circle(70, 22, 3).mirrored(160), pal::steel, 1.5);
        place(c, symbol, 48, 47, 56, -8);
        c.text(words, 192, 47, {.size = 36, .color = pal::cream, .outline = 4, .maxWidth = 206});
    });
}

// Holds no lettering, not even on the ribbon, which is why it is added without words. The ribbon's
// x of 280 is the middle of the 560 wide canvas.
void settings(Canvas& c) {
    window(c);
    ribbon(c, 280, 46, 240, pal::blue.darker(0.15));
    well(c, 18, 98, 524, 74);
    well(c, 18, 182, 524, 146);
    well(c, 18, 338, 524, 134);
    well(c, 18, 486, 524, 76);
    well(c, 18, 582, 524, 74);
    place(c, icon::hand, 47, 135, 40, 60);
    place(c, icon::note, 47, 208, 34);
    place(c, icon::globe, 45, 365, 34);
    place(c, icon::favourite, 45, 524, 36);
    place(c, icon::envelope, 45, 620, 36);
}

void weaponList(Canvas& c) {
    window(c, {"もちもの", "隊伍一覽", "队伍一览"}, pal::blue);
    const TextStyle caption{.size = 21, .color = pal::cream, .outline = 2, .align = Align::Left};
    const TextStyle limit{.size = 17, .color = pal::stone.lighter(), .outline = 0, .align = Align::Right};
    place(c, icon::sword, 42, 112, 34);
    c.text({"剣", "劍", "剑"}, 66, 113, caption);
    // Only the limit is part of the picture, as fixed text, here and for the partners below; a
    // changed limit must be changed here too. Right alignment ends it at 224, leaving the space
    // between caption and slash free.
    c.text("/100", 224, 118, limit);
    place(c, icon::portrait(1), 276, 112, 36);
    c.text({"なかま", "夥伴", "伙伴"}, 300, 113, caption);
    c.text("/12", 450, 118, limit);
    well(c, 14, 136, 442, 422);
}

// The game writes the values before and after at the middle and the right end of each well.
void swordForge(Canvas& c) {
    window(c, {"剣をきたえる", "鍛造寶劍", "锻造宝剑"}, pal::green);
    place(c, icon::anvil, 66, 130, 70);
    c.text({"剣を20本とかして\nすべての剣の攻撃力アップ！", "熔掉20把劍，\n提升所有劍的攻擊力！",
            "熔掉20把剑，\n提升所有剑的攻击力！"},
           288, 130, {.size = 23, .outline = 2, .maxWidth = 340, .lineHeight = 1.45});
    // Takes the middle of the row as `y`: the well reaches 28 up and down, so rows at 225 and 299
    // leave 18 between them.
    const auto row = [&](double y, const Icon& symbol, const Words& caption) {
        well(c, 20, y - 28, 460, 56);
        place(c, symbol, 50, y, 38);
        c.text(caption, 78, y, {.size = 22, .color = pal::cream, .outline = 0, .align = Align::Left});
        // The upward arrow is turned a quarter so that it lies along the row, between the two
        // values.
        place(c, icon::arrowUp, 342, y, 32, 90);
    };
    row(225, icon::swords, {"剣の数", "劍的數量", "剑的数量"});
    row(299, icon::burst, {"攻撃力", "攻擊力", "攻击力"});
}

void addSliders(Catalogue& art) {
    art.add(Sheet::UI, "UI/slidbar.png", 320, 24,
            [](Canvas& c) { c.flat(rect(2, 2, 316, 20, 10), pal::slate.darker(), 2); });
    // Draws nothing on purpose: a clear picture, as long as the progress bar below.
    art.add(Sheet::UI, "UI/slidprogress_dummy.png", 310, 36, [](Canvas&) {});
    art.add(Sheet::UI, "UI/slidprogress.png", 310, 14, [](Canvas& c) {
        // At 310 by 14 the bar is smaller than the 316 by 20 track above, whose edge stays visible
        // around it.
        c.fill(rect(0, 0, 310, 14, 7), linear({0, 0}, {0, 14}, {pal::lime, pal::green}));
    });
    art.add(Sheet::UI, "UI/slidball_nomal.png", 38, 38,
            [](Canvas& c) { c.paint(circle(19, 19, 16), pal::gold, {.outline = 2.5}); });
}

// Adds three pictures per metal: the medal, its locked form, and a smaller one for the toast.
// `metal` goes into the file names as it stands.
void addMedals(Catalogue& art, const char* metal, Color color) {
    const Icon medal = icon::medal(color);
    addIcon(art, Sheet::Achievement, named("Achievement/achieve_%s.png", metal), 78, medal);
    addIcon(art, Sheet::Achievement, named("Achievement/achieve_%s_lock.png", metal), 78, [=](Canvas& c) {
        c.tinted(pal::night.alpha(0.62), [&] { medal(c); });
        // Placed after the tint, so the padlock stays bright on the darkened medal.
        place(c, icon::padlock, 24, 24, 38);
    });
    // The toast also shows in the story after a stage, so its medals go with the sheet that is always loaded.
    addIcon(art, Sheet::UI, named("Achievement/pop_achieve_%s.png", metal), 64, medal);
}

const Chapter menus([](Catalogue& art) {
    art.add(Sheet::UI, "UI/bg_menu.png", 600, 604, [](Canvas& c) { window(c, pal::navy.darker(0.2)); });
    addSign(art, "UI/header_shop.png", {"よろずや", "雜貨店", "杂货店"}, icon::purse);
    addSign(art, "UI/header_upgrade.png", {"かじや", "鐵匠鋪", "铁匠铺"}, icon::anvil);
    addSign(art, "UI/header_achieve.png", {"ぼうけんの記録", "冒險紀錄", "冒险记录"}, icon::trophy);

    // plate takes its measurements from the canvas, so this one painter serves frames of three
    // different sizes.
    const auto row = [](Canvas& c) { plate(c); };
    art.add(Sheet::UI, "UI/frame_list.png", 542, 99, row);
    // Lies under the upgrade list's ad, and is all there is of that row when no ad comes.
    art.addWorded(Sheet::UI, "UI/frame_list_ad.png", 542, 99, [](Canvas& c) {
        // A sunken well instead of the raised plate of the other rows.
        well(c, 2, 2, 538, 95);
        place(c, icon::anvil, 60, 50, 70);
        place(c, icon::coins, 482, 50, 62);
        c.text({"いらっしゃい！ ボタンをながおしすると\nまとめて きょうかできるよ",
                "歡迎光臨！長按按鈕\n就能連續升級喔", "欢迎光临！长按按钮\n就能连续升级哦"},
               271, 50, {.size = 21, .color = pal::cream, .outline = 2, .maxWidth = 340, .lineHeight = 1.45});
    });
    art.add(Sheet::UI, "UI/frame_daily.png", 542, 90, row);
    art.add(Sheet::UI, "UI/frame_list_short.png", 275, 124, row);
    art.add(Sheet::UI, "UI/frame_daily_timer.png", 530, 38,
            [](Canvas& c) { c.fill(rect(0, 35, 530, 2, 1), pal::gold.alpha(0.6)); });
    art.addWorded(Sheet::UI, "UI/frame_ranking.png", 360, 52, [](Canvas& c) {
        well(c, 2, 1, 356, 49);
        c.text({"順位", "排名", "排名"}, 146, 26, {.size = 22, .color = pal::gold, .outline = 0});
    });

    art.add(Sheet::UI, "UI/bg_config.png", 560, 670, settings);
    addSliders(art);
    art.addWorded(Sheet::UI, "UI/skill_02_dialog.png", 500, 440, swordForge);

    art.addWorded(Sheet::UI, "UI/bg_weapons_list.png", 470, 570, weaponList);
    art.add(Sheet::WeaponList, "WeaponList/frame_lock_count.png", 84, 26, [](Canvas& c) {
        place(c, icon::padlock, 14, 13, 24);
        // The slash is a drawn line rather than text, so the picture needs no version per
        // language.
        c.stroke(line({{62, 5}, {56, 21}}), pal::steel, 2);
    });
    art.add(Sheet::WeaponList, "WeaponList/frame_atk.png", 74, 22, [](Canvas& c) {
        c.flat(rect(1, 1, 72, 20, 8), pal::night, 1);
        place(c, icon::burst, 13, 11, 19);
    });
    // As large as a cell of the weapon list, 78 by 70. Only the border and padlock are drawn, so
    // the cell stays visible through the middle.
    art.add(Sheet::WeaponList, "WeaponList/frame_partner_lock.png", 78, 70, [](Canvas& c) {
        c.cord(rect(4, 4, 70, 62, 10), pal::gold, 4, 1.5);
        place(c, icon::padlock, 62, 17, 30);
    });

    // There is no bronze in the palette colours used here, so it is mixed from wood with some
    // orange.
    addMedals(art, "bronze", pal::wood.mix(pal::orange, 0.3));
    addMedals(art, "silver", pal::steel);
    addMedals(art, "gold", pal::gold);

    addIcon(art, Sheet::UI, "UI/icon_coin.png", 26, icon::coin);
    addIcon(art, Sheet::UI, "UI/icon_diamond.png", 22, icon::diamond);
    addIcon(art, Sheet::UI, "UI/icon_diamond_middle.png", 28, icon::diamond);
});

}  // namespace
}  // namespace quorravel::art
