/*
 * Fills the catalogue with the pictures of the game's buttons. The chapter at the end calls
 * helpers for the plain buttons, the language choices, the two-way choices, the tabs and the
 * buttons with a margin, then adds a few single pictures itself. Names and sizes are settled at
 * once, while the drawing waits in a painter that the catalogue keeps, so painters copy what they
 * need. Pictures whose words follow the language go through addWorded here, and those that look
 * the same in all languages through add.
 */
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// Shared by the buttons of the dialogs and the settings' versions with a margin, so one change
// reaches both. Words come in the order Japanese, traditional Chinese, simplified Chinese.
constexpr Words review{"レビュー", "評價", "评价"};
constexpr Words mail{"メール", "寫信", "写信"};

// Rows are filled by position, and the loop in addPlainButtons unpacks them by position too, so a
// new or moved member has to be followed in both.
struct Button {
    const char* name;
    int width;
    int height;
    Face face;
    bool lockable = false;
};

void addPlainButtons(Catalogue& art) {
    // A true inside the face's braces, as for speedup, is the field that addTab sets for its
    // square tabs; a true after them, as for buy, is lockable. Rows with empty words, such as
    // pause, rely on their symbol alone.
    const Button buttons[] = {
        // The title and the loading screen.
        {"gamestart", 340, 84, {pal::orange, {"ぼうけんへ", "開始冒險", "开始冒险"}, icon::sword}},
        {"endless", 340, 76, {pal::purple, {"エンドレス", "無盡模式", "无尽模式"}, icon::infinity}, true},
        {"go_endless", 240, 66, {pal::purple, {"ちょうせん！", "挑戰！", "挑战！"}}},
        {"go", 210, 70, {pal::green, {"すすむ", "前進", "前进"}, icon::play}},
        {"play", 250, 66, {pal::green, {"つづける", "繼續冒險", "继续冒险"}, icon::play}},
        {"ranking", 96, 44, {pal::blue, {}, icon::crown}},
        // The stage.
        {"pause", 80, 80, {pal::blue, {}, icon::pause}},
        {"achieve", 80, 80, {pal::blue, {}, icon::trophy}},
        {"config", 80, 80, {pal::blue, {}, icon::gear}},
        {"speedup", 80, 70, {pal::teal, {"加速", "加速", "加速"}, icon::fastForward, true}},
        {"party", 120, 70, {pal::green, {"きょうか", "強化", "强化"}, icon::anvil, true}},
        {"shop", 120, 70, {pal::orange, {"ショップ", "商店", "商店"}, icon::stall, true}},
        {"weapons_break", 230, 62, {pal::red, {"剣をもどす", "收回飛劍", "收回飞剑"}, icon::retry}},
        // Dialogs.
        {"ok", 180, 60, {pal::green, {"ＯＫ", "確定", "确定"}}},
        {"titleback", 250, 62, {pal::blue, {"タイトルへ", "回到標題", "回到标题"}}},
        {"speedup_yes", 280, 62, {pal::green, {"動画をみる", "觀看影片", "观看视频"}, icon::video}},
        {"review_yes", 210, 62, {pal::orange, review, icon::favourite}},
        {"review_mail", 210, 62, {pal::green, mail, icon::envelope}},
        {"no", 210, 62, {pal::slate, {"いまいち", "不太喜歡", "不太喜欢"}}},
        {"later", 210, 62, {pal::slate, {"またこんど", "下次再說", "下次再说"}}},
        // Results.
        {"show", 220, 68, {pal::green, {"ふっかつ", "復活", "复活"}, icon::video}},
        {"giveup", 220, 58, {pal::slate, {"あきらめる", "放棄", "放弃"}}},
        {"select", 250, 68, {pal::green, {"マップへ", "回到地圖", "回到地图"}, icon::map}},
        {"endless_retry", 250, 62, {pal::purple, {"もういちど", "再玩一次", "再玩一次"}, icon::retry}},
        {"ranking_result", 84, 36, {pal::blue, {}, icon::crown}},
        {"share", 130, 52, {pal::blue, {"シェア", "分享", "分享"}, icon::share}},
        // Rows of the menus.
        {"buy", 120, 54, {pal::orange, {"かう", "購買", "购买"}}, true},
        {"get", 120, 54, {pal::blue, {"おぼえる", "學習", "学习"}}, true},
        {"lvup", 120, 54, {pal::green, {"きょうか", "升級", "升级"}}, true},
        {"trade", 120, 58, {pal::orange, {"まわす", "前往", "前往"}}, true},
        {"get_diamond3", 120, 58, {pal::green, {"みる", "觀看", "观看"}, icon::video}, true},
        {"get_achieve", 116, 52, {pal::orange, {"うけとる", "領取", "领取"}}, true},
        {"trade01", 160, 65, {pal::green, {"１回", "１次", "１次"}, icon::prizeBall(pal::blue)}, true},
        {"trade10", 160, 65, {pal::orange, {"10回", "10次", "10次"}, icon::prizeBall(pal::purple)}, true},
        {"trade_rate", 120, 48, {pal::blue, {"かくりつ", "機率", "概率"}}},
    };
    for (const auto& [name, width, height, face, lockable] : buttons) {
        addButton(art, name, width, height, face, lockable);
    }
}

// Every language is named in its own script, so these read the same whichever one is set.
void addLanguageButtons(Catalogue& art) {
    const std::tuple<const char*, Language, Color> choices[] = {
        {"jp", Language::JP, pal::red}, {"zh", Language::ZH, pal::blue}, {"sh", Language::SH, pal::green}};
    for (const auto& [name, language, color] : choices) {
        for (const auto& [ending, look] : {std::pair{"off", Look::Normal}, {"on", Look::Pressed}}) {
            // The copies under new names belong to the painter, so it stays valid after the loops
            // have moved on. One painter serves both sizes below.
            const Painter painter = [own = language, hue = color, shown = look](Canvas& c) {
                // All three names are given, and inLanguage makes the button take the one at its
                // own language's place.
                c.inLanguage(own, [&] { button(c, {hue, {"日本語", "繁體中文", "简体中文"}}, shown); });
            };
            art.add(Sheet::UI, named("UI/btn_%s_%s.png", name, ending), 156, 58, painter);
            art.add(Sheet::UI, named("UI/btn_start_%s_%s.png", name, ending), 300, 70, painter);
        }
    }
}

// A button that fills only part of its picture.
void addWithMargin(Catalogue& art, const char* name, int width, int height, const Bounds& bounds, const Face& face) {
    for (const auto& [ending, look] : {std::pair{"off", Look::Normal}, {"on", Look::Pressed}}) {
        // Capturing by value copies the bounds and the face, although they came in as references,
        // so temporaries may be passed.
        art.addWorded(Sheet::UI, named("UI/btn_%s_%s.png", name, ending), width, height,
                      [=, shown = look](Canvas& c) { button(c, bounds, face, shown); });
    }
}

void addChoice(Catalogue& art, const char* name, const Words& words) {
    // This helper runs on the spot and may refer to the arguments, but the painter inside outlives
    // the call and takes copies of the face and the look.
    const auto add = [&](const char* ending, const Face& face, Look look) {
        art.addWorded(Sheet::UI, named("UI/btn_%s_%s.png", name, ending), 156, 56,
                      [=](Canvas& c) { button(c, face, look); });
    };
    // The first half of the ending tells whether the choice is taken, the second whether it is
    // pressed. A taken choice differs by its tick as well as its colour.
    add("off_off", {pal::slate, words}, Look::Normal);
    add("off_on", {pal::slate, words}, Look::Pressed);
    add("on_off", {pal::orange, words, icon::tick}, Look::Normal);
}

void addTab(Catalogue& art, const char* name, const Words& words, const Icon& symbol, bool square) {
    // The square tabs of the shop and the upgrades are "on" while they can be tapped; the wide ones when chosen.
    for (bool chosen : {false, true}) {
        // For a square tab the name is the reverse of the state: chosen gives true != true, so the
        // orange picture is called off and the slate one on. For a wide tab chosen gives true !=
        // false, so the orange picture is on.
        art.addWorded(Sheet::UI, named("UI/btn_%s_%s.png", name, chosen != square ? "on" : "off"), square ? 98 : 200,
                      square ? 95 : 62, [=](Canvas& c) {
                          button(c, {chosen ? pal::orange : pal::slate, words, symbol, square},
                                 chosen ? Look::Normal : Look::Pressed);
                      });
    }
}

const Chapter buttons([](Catalogue& art) {
    addPlainButtons(art);
    addLanguageButtons(art);
    addChoice(art, "follow", {"なぞる", "跟隨", "跟随"});
    addChoice(art, "reverse", {"ひっぱる", "反向", "反向"});

    addTab(art, "shoplist", {"ショップ", "商店", "商店"}, icon::stall, true);
    addTab(art, "item", {"アイテム", "道具", "道具"}, icon::purse, true);
    addTab(art, "swordlist", {"ずかん", "圖鑑", "图鉴"}, icon::swords, true);
    addTab(art, "upgrade", {"スキル", "技能", "技能"}, icon::anvil, true);
    addTab(art, "summon", {"召喚", "召喚", "召唤"}, icon::magicCircle, true);
    addTab(art, "daily", {"デイリー", "每日任務", "每日任务"}, icon::calendar, false);
    addTab(art, "main_list", {"じっせき", "成就", "成就"}, icon::trophy, false);
    addTab(art, "endless_list", {"エンドレス", "無盡模式", "无尽模式"}, icon::infinity, false);

    art.add(Sheet::UI, "UI/btn_close.png", 48, 48, [](Canvas& c) {
        // The radius of 21 and the outline of 2.5 reach at most 23.5 from the centre, just inside
        // the picture's 24.
        c.paint(circle(24, 24, 21), pal::red, {.outline = 2.5});
        place(c, icon::cross, 24, 24, 26);
    });
    art.add(Sheet::UI, "UI/btn_lvmax_lock.png", 120, 54, [](Canvas& c) {
        plate(c, pal::wine);
        // The word stands only in the ZH place, so the drawing is pinned to that language and one
        // picture serves them all.
        c.inLanguage(Language::ZH, [&] { headline(c, {"", "MAX", ""}, 60, 25, 30, 100); });
    });
    // As large as the get_achieve button, so it can take that button's place in a row.
    art.addWorded(Sheet::UI, "UI/btn_get_achieve_completed.png", 116, 52, [](Canvas& c) {
        well(c, 2, 2, 112, 47);
        place(c, icon::tick, 24, 26, 28);
        // The width limit keeps the words between 42 and 108, clear of the tick, which ends near
        // 38, and of the well's edge at 114.
        c.text({"たっせい", "已領取", "已领取"}, 75, 26,
               {.size = 20, .color = pal::lime, .outline = 0, .maxWidth = 66});
    });
    // The settings put these two against the window's frame.
    addWithMargin(art, "review", 174, 58, {0, 0, 158, 58}, {pal::orange, review});
    // As for the review button, 158 of the 174 pixels are filled, which leaves 16 clear at the
    // right.
    addWithMargin(art, "mail", 174, 58, {0, 0, 158, 58}, {pal::green, mail});
    // The share button is placed by this one's height; the clear strip at the bottom keeps the two apart.
    addWithMargin(art, "movie_result", 130, 84, {0, 4, 130, 58}, {pal::orange, {"みる", "觀看", "观看"}, icon::video});
});

}  // namespace
}  // namespace quorravel::art
