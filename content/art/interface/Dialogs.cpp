// Rewards, questions and the pause dialog.
#include "creatures/Weapons.h"
#include "interface/Kit.h"
#include "world/Heroes.h"

namespace quorravel::art {
namespace {

using namespace kit;

// The common part of the three bonus dialogs. It stays within the top of the picture, so callers
// paint it first and add their own symbols and words below the headline.
void allClear(Canvas& c) {
    window(c, pal::plum);
    sparkles(c, {24, 20, c.width() - 48.0, 60}, 9);
    headline(c, {"ぜんめつボーナス！", "全滅獎勵！", "全灭奖励！"}, c.centre().x, 54, 42, 380);
}

void speedUpOffer(Canvas& c) {
    window(c, {"スピードアップ", "加速", "加速"}, pal::teal);
    rays(c, 250, 160, 130, pal::sky.alpha(0.5));
    // The streaks end at 176 or before, short of the sword, whose 130 units round 250 begin at
    // 185.
    c.stroke(path("M96 130H170M70 160H160M104 190H176"), pal::ice.alpha(0.8), 6);
    place(c, icon::sword, 250, 160, 130, 45);
    place(c, icon::fastForward, 388, 160, 64);
    prose(c,
          {"動画をみると 10分間\n剣がはやく飛ぶ！", "觀看影片，\n10分鐘內飛劍速度提升！",
           "观看视频，\n10分钟内飞剑速度提升！"},
          272, 26);
}

void present(Canvas& c) {
    window(c, {"たびだちのおくりもの", "啟程的禮物", "启程的礼物"});
    // The first entry fixes the tuple's type for the second, and writing Icon there makes the
    // symbol a painter in both.
    for (const auto& [x, symbol, amount] : {std::tuple{160, Icon(icon::diamonds), "×50"}, {360, icon::swords, "×10"}}) {
        rays(c, x, 165, 96, pal::gold.alpha(0.6));
        place(c, symbol, x, 160, 104);
        // The amount reads the same in all languages, so one string fills the three places.
        headline(c, {amount, amount, amount}, x, 236, 40, 150);
    }
    prose(c, {"ダイヤと剣をてにいれた！", "獲得了鑽石和劍！", "获得了钻石和剑！"}, 290);
}

void reviewRequest(Canvas& c) {
    window(c, {"たのしんでる？", "玩得開心嗎？", "玩得开心吗？"});
    place(c, icon::cheeringHero, 260, 146, 130);
    // The tilt grows with the distance from the middle at 260: -16 degrees at 100, -9.4 at 166,
    // and the same to the other side at 354 and 420.
    for (int x : {100, 166, 354, 420}) place(c, icon::favourite, x, 160, 52, (x - 260) / 10.0);
    prose(c,
          {"気に入ったら レビューで\n勇者をおうえんしてね！", "喜歡的話，\n請留下評價為勇者加油！",
           "喜欢的话，\n请留下评价为勇者加油！"},
          266);
}

void feedbackRequest(Canvas& c) {
    window(c, {"ごいけんぼしゅう", "告訴我們吧", "告诉我们吧"}, pal::blue);
    place(c, icon::hero, 200, 146, 130);
    place(c, icon::envelope, 326, 156, 96, 12);
    prose(c,
          {"気になったところを\nメールでおしえてください", "哪裡不滿意呢？\n歡迎寫信告訴我們",
           "哪里不满意呢？\n欢迎写信告诉我们"},
          266);
}

// The advertised picture stands on the shelf.
void promotion(Canvas& c) {
    window(c);
    c.paint(rect(24, 397, 552, 16, 6), pal::wood);
    rays(c, 300, 530, 120, pal::gold.alpha(0.5));
    place(c, icon::cheeringHero, 300, 520, 160);
    // The words stand only in the ZH place, so the language is pinned; the picture can then be
    // added once for all languages.
    c.inLanguage(Language::ZH, [&] { headline(c, {"", "MORE GAMES", ""}, 300, 660, 52, 500); });
}

// The hero practises his throw in the well, above the line that says the adventure is saved, which a save that
// failed leaves off.
void pauseCard(Canvas& c, bool saved) {
    window(c, {"ひとやすみ", "休息一下", "休息一下"}, pal::blue);
    well(c, 20, 84, 480, 256);
    // The clip repeats the well's rectangle, so the sky, the sparkles and the ground cannot spill
    // over the window.
    c.clipped(rect(20, 84, 480, 256, 12), [&] {
        c.fill(linear({0, 84}, {0, 340}, {pal::night, pal::plum}));
        sparkles(c, {30, 96, 460, 130}, 11, 4);
        // The ground is the top of a large ellipse that rises to 274. It is wider than the well,
        // from -70 to 590, and the clip cuts off its sides and all below 340.
        c.paint(ellipse(260, 370, 330, 96), pal::forest, {.shade = 0});
    });
    if (!saved) return;
    c.text({"ぼうけんは記録されました", "冒險已記錄", "冒险已记录"}, 260, 324,
           {.size = 17, .color = pal::cream, .outline = 2});
}

void addPause(Catalogue& art) {
    art.addWorded(Sheet::UI, "Pause/dialog_pause.png", 520, 540, [](Canvas& c) { pauseCard(c, true); });
    art.addWorded(Sheet::UI, "Pause/dialog_pause_unsaved.png", 520, 540, [](Canvas& c) { pauseCard(c, false); });
    for (int frame = 0; frame < 3; ++frame) {
        // The cards hold words and vary with the language, but these frames do not, so they go
        // through add. Each painter keeps its own copy of the frame number.
        art.add(Sheet::Pause, named("Pause/00_attack_%02d.png", frame), 110, 130,
                [=](Canvas& c) { c.at(55, 102, 1.15, [&] { drawHeroThrowing(c, 0, frame); }); });
        // Three steps of 120 degrees make a full turn, so the frames can repeat without a jump.
        art.add(Sheet::Pause, named("Pause/00_sword_00_%02d.png", frame), 64, 64,
                [=](Canvas& c) { c.at(32, 32, 0.6, frame * 120, [&] { drawSword(c, 0); }); });
    }
}

const Chapter dialogs([](Catalogue& art) {
    art.add(Sheet::UI, "UI/bg_small.png", 540, 280, [](Canvas& c) { window(c); });
    // Taller, for the notices of the save, which name a folder that may be long.
    art.add(Sheet::UI, "UI/bg_save_notice.png", 540, 360, [](Canvas& c) { window(c); });
    art.add(Sheet::UI, "UI/bg_notice.png", 600, 84, [](Canvas& c) {
        c.flat(rect(5, 5, 590, 74, 12), pal::gold, 5);
        c.stroke(rect(4, 4, 592, 76, 13), pal::gold, 3);
        // The dark face goes on last and is half a unit smaller on each side than the gold plate,
        // 589 by 73 inside 590 by 74, so the gold shows only as a rim.
        c.fill(rect(5.5, 5.5, 589, 73, 12), linear({0, 0}, {0, 84}, {pal::navy, pal::night}));
    });

    art.addWorded(Sheet::UI, "UI/bg_dialog_all_kill_money.png", 480, 150, allClear);
    art.addWorded(Sheet::UI, "UI/bg_dialog_all_kill_mp.png", 480, 150, [](Canvas& c) {
        allClear(c);
        // Has to follow allClear, whose window would otherwise cover the potion.
        place(c, icon::potion, 160, 112, 40);
        c.text({"MPかいふく", "MP回復", "MP回复"}, 190, 113,
               {.size = 26, .color = pal::pink.lighter(), .align = Align::Left});
    });
    art.addWorded(Sheet::UI, "UI/bg_dialog_all_kill_movie.png", 480, 300, [](Canvas& c) {
        // The picture is twice as high as the other two, which makes room for the well from 92 to
        // 140 and the offer under it.
        allClear(c);
        well(c, 60, 92, 360, 48);
        prose(c, {"動画をみると コインが２倍！", "觀看影片，金幣變２倍！", "观看视频，金币变２倍！"}, 184);
    });
    art.addWorded(Sheet::UI, "UI/bg_money_reward.png", 540, 300, [](Canvas& c) {
        window(c, {"コインゲット！", "獲得金幣！", "获得金币！"}, pal::orange);
        // The well is left empty in the picture. It ends at 176, and the purse and coins begin
        // lower, at about 194.
        well(c, 24, 100, 492, 76);
        place(c, icon::purse, 92, 236, 84, -8);
        place(c, icon::coins, 448, 236, 80);
    });

    art.addWorded(Sheet::UI, "UI/bg_speed_up.png", 500, 410, speedUpOffer);
    art.addWorded(Sheet::UI, "UI/bg_tutorial_present.png", 520, 410, present);
    art.addWorded(Sheet::UI, "UI/bg_review.png", 520, 410, reviewRequest);
    art.addWorded(Sheet::UI, "UI/bg_review_mail.png", 520, 410, feedbackRequest);
    art.add(Sheet::UI, "UI/house_ad.png", 600, 760, promotion);
    addPause(art);
});

}  // namespace
}  // namespace quorravel::art
