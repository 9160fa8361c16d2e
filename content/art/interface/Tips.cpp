// Pages that explain a rule with a picture.
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// A patch of battlefield.
void field(Canvas& c, double x, double y, double width, double height) {
    // The gradient starts and ends with the patch itself, so a field looks the same wherever it is
    // put.
    c.flat(rect(x, y, width, height, 12),
           linear({0, y}, {0, y + height}, {pal::forest.darker(0.45), pal::forest.darker(0.1)}), 2);
}

// One of two panels that differ only in the drag. The throw goes up to the right in both;
// dragDirection is -1 for a drag to the left and 1 for one to the right, and it moves and turns
// the arrow and the hand.
void aimingExample(Canvas& c, double x, int dragDirection, const Words& name, const Words& explanation) {
    field(c, x - 122, 128, 244, 230);
    c.text(name, x, 104, {.size = 26, .color = pal::gold});
    // The trail comes before the monster and the hero, who cover its two ends.
    trail(c, {{x, 280}, {x + 66, 186}});
    place(c, icon::monster(0), x + 80, 166, 58);
    place(c, icon::throwingHero, x, 288, 70);
    // The arrow icon points up, so a turn of 90 degrees times the direction lays it to the right
    // for 1 and to the left for -1.
    place(c, icon::arrowUp, x + dragDirection * 88, 312, 38, dragDirection * 90);
    // The hand's finger points left when unturned; 70 degrees clockwise brings it almost upright.
    place(c, icon::hand, x + dragDirection * 48, 330, 54, 70);
    c.text(explanation, x, 394, {.size = 20, .outline = 2, .maxWidth = 240});
}

void aiming(Canvas& c) {
    window(c, {"ねらいかたは２つ", "兩種瞄準方式", "两种瞄准方式"}, pal::blue);
    // Panels are 244 wide, so centres at 152 and 418 give 30 to 274 and 296 to 540, with equal
    // margins of 30 in a window of 570.
    aimingExample(c, 152, -1, {"ひっぱる", "反向", "反向"},
                  {"ひいた向きの\n反対へ飛ぶ", "往拖曳的\n反方向飛", "往拖动的\n反方向飞"});
    aimingExample(c, 418, 1, {"なぞる", "跟隨", "跟随"},
                  {"指をうごかした\n向きへ飛ぶ", "往手指移動的\n方向飛", "往手指移动的\n方向飞"});
    place(c, icon::gear, 96, 458, 32);
    c.text({"せっていで いつでも変えられる", "隨時可以在設定中切換", "随时可以在设置中切换"}, 122, 458,
           {.size = 23, .color = pal::yellow, .outline = 2, .align = Align::Left});
}

// Sets the pieces in a centred row, 150 apart. In a picture 540 wide, three pieces stand at 120,
// 270 and 420. An empty list leaves just the well.
void showpieces(Canvas& c, const std::vector<Icon>& pieces) {
    well(c, 24, 90, c.width() - 48, 150);
    double x = c.centre().x - 75 * static_cast<double>(pieces.size() - 1);
    for (const Icon& piece : pieces) {
        // The glow has to come first, or it would wash over the piece.
        c.glow(x, 165, 70, pal::gold.alpha(0.4));
        place(c, piece, x, 165, 104);
        x += 150;
    }
}

// Wraps the turned arrow as an icon, so that it can stand in a list of pieces. At 56 it stays
// smaller than the things on either side.
Icon pointingRight() {
    return [](Canvas& c) { place(c, icon::arrowUp, 0, 0, 56, 90); };
}

// Gives the tips one common layout: title bar, pieces, then text. The window is the ground for the
// rest and must be drawn first. Line breaks in the text are set by hand for each language.
void addTip(Catalogue& art, const char* name, const Words& title, Color color, const std::vector<Icon>& pieces,
            const Words& text) {
    art.addWorded(Sheet::UI, name, 540, 470, [=](Canvas& c) {
        window(c, title, color);
        showpieces(c, pieces);
        prose(c, text, 314);
    });
}

// The game writes the explanations above and below the picture.
void slantedMonsters(Canvas& c) {
    window(c, {"ななめのモンスター", "斜邊的怪物", "斜边的怪物"}, pal::purple);
    field(c, 40, 192, 520, 212);
    place(c, icon::monster(21), 190, 254, 96);
    place(c, icon::monster(18), 470, 254, 90);
    // The throw goes straight up from the hero, meets the first monster at the sparkle and turns
    // right towards the second.
    trail(c, {{196, 340}, {196, 262}, {380, 262}});
    place(c, icon::sparkle, 198, 262, 44);
    // The sword icon already leans 45 degrees to the right, so another 45 lays it flat along its
    // flight.
    place(c, icon::sword, 392, 262, 52, 45);
    place(c, icon::throwingHero, 196, 364, 72);
}

const Chapter tips([](Catalogue& art) {
    art.addWorded(Sheet::UI, "UI/bg_throw_type_tips.png", 570, 574, aiming);
    art.addWorded(Sheet::UI, "UI/bg_polygon_monster.png", 600, 590, slantedMonsters);

    addTip(art, "UI/bg_gameover_tips_0.png", {"まけても だいじょうぶ", "輸了也沒關係", "输了也没关系"}, pal::green,
           {icon::coins, pointingRight(), icon::anvil},
           {"コインは まけても なくならない。\n「きょうか」でスキルをきたえて\nもういちど いどもう！",
            "就算輸了，金幣也不會消失。\n到「強化」鍛鍊技能，\n再挑戰一次吧！",
            "就算输了，金币也不会消失。\n到“强化”锻炼技能，\n再挑战一次吧！"});
    addTip(art, "UI/bg_gameover_tips_1.png", {"ガチャでパワーアップ", "用轉蛋變強", "用扭蛋变强"}, pal::orange,
           {icon::diamonds, pointingRight(), icon::gachaMachine},
           {"ダイヤがたまったら ショップへ。\nガチャのアイテムの効果は\nずっと つづく！",
            "存夠鑽石就去商店吧。\n轉蛋道具的效果\n永遠有效！", "攒够钻石就去商店吧。\n扭蛋道具的效果\n永久有效！"});
    // The tile is laid out in icon units, from -50 to 50, so showpieces can scale it like any
    // other piece.
    const Icon lockedPartner = [](Canvas& c) {
        tile(c, {-50, -50, 100, 100}, icon::partner(3), pal::orange, icon::padlock);
    };
    addTip(art, "UI/bg_partner_lock_tips.png", {"なかまをロック", "鎖定夥伴", "锁定伙伴"}, pal::blue,
           {icon::partner(1), lockedPartner, icon::hand},
           {"なかまは12人まで。ふえすぎると\n古いなかまから 帰ってしまう。\nタップでロックすれば のこるよ！",
            "夥伴最多12人，超過時\n最早加入的夥伴會離隊。\n點一下鎖定，就能留住他！",
            "伙伴最多12人，超过时\n最早加入的伙伴会离队。\n点一下锁定，就能留住他！"});
    addTip(art, "UI/bg_opened_endless.png", {"エンドレス かいほう！", "無盡模式開放！", "无尽模式开放！"}, pal::purple,
           {icon::cheeringHero, icon::infinity, icon::demonLord},
           {"おわりのない たたかいが はじまる！\nタイトル画面の「エンドレス」から\nちょうせんしよう。",
            "永無止境的戰鬥開始了！\n從標題畫面的「無盡模式」\n前往挑戰吧。",
            "永无止境的战斗开始了！\n从标题画面的“无尽模式”\n前往挑战吧。"});
    addTip(art, "UI/bg_endless.png", {"エンドレスのおきて", "無盡模式規則", "无尽模式规则"}, pal::purple,
           {icon::monster(2), icon::infinity, icon::crown},
           {"30ラウンドごとに ボスがあらわれる。\nコイン・剣・スキルは このモード専用。\nあきらめると はじめから "
            "やりなおし！",
            "每30回合會出現頭目。\n金幣、劍和技能為本模式專用。\n一旦放棄，就要從頭來過！",
            "每30回合会出现头目。\n金币、剑和技能为本模式专用。\n一旦放弃，就要从头再来！"});
});

}  // namespace
}  // namespace quorravel::art
