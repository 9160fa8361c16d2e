// The screens at the end of a battle. The game writes the figures into their rows.
#include "interface/Kit.h"
#include "world/Heroes.h"

namespace quorravel::art {
namespace {

using namespace kit;

// `y` is the middle of the row. A well is 32 high, so rows 35 apart, as in tally, leave 3 between
// them. From 28 to 532 it is centred on a canvas 560 wide.
void row(Canvas& c, double y, const Icon& symbol, const Words& caption) {
    well(c, 28, y - 16, 504, 32);
    place(c, symbol, 50, y, 28);
    c.text(caption, 74, y, {.size = 21, .color = pal::cream, .outline = 0, .align = Align::Left});
}

void rankRow(Canvas& c, double y) {
    row(c, y, icon::crown, {"ランキング", "排名", "排名"});
}

// The rows that defeat and victory share, from the kills at `y` to the coins.
void tally(Canvas& c, double y) {
    row(c, y, icon::skull, {"たおしたモンスター", "擊倒的怪物", "击倒的怪物"});
    row(c, y + 35, icon::sword, {"ひろった剣", "撿到的劍", "捡到的剑"});
    row(c, y + 70, icon::portrait(1), {"たすけたなかま", "救出的夥伴", "救出的伙伴"});
    row(c, y + 105, icon::clock, {"プレイ時間", "遊玩時間", "游玩时间"});
    // The coins get a taller well, set off from the rows: with `y` at 230 the last row ends at 351
    // and this well runs from 374 to 426.
    well(c, 28, y + 144, 504, 52);
    place(c, icon::coins, 58, y + 170, 42);
    c.text({"かせいだコイン", "賺到的金幣", "赚到的金币"}, 88, y + 170,
           {.size = 23, .color = pal::gold, .outline = 0, .align = Align::Left});
}

void defeat(Canvas& c) {
    window(c);
    headline(c, {"ゲームオーバー", "遊戲結束", "游戏结束"}, 280, 58, 52, 440, pal::sky);
    rankRow(c, 123);
    row(c, 166, icon::flag, {"ラウンド", "回合", "回合"});
    // Starts 80 lower than on the victory screen, which has no row for the round.
    tally(c, 230);
    place(c, icon::demonLord, 464, 480, 84);
}

void victory(Canvas& c) {
    window(c, pal::plum);
    // Comes before the headline so that the letters lie over the sparkles. The seed of 3 fixes
    // their arrangement.
    sparkles(c, {24, 18, 512, 56}, 10, 3);
    headline(c, {"ステージクリア！", "過關！", "过关！"}, 280, 48, 50, 440);
    rankRow(c, 103);
    tally(c, 150);
    rays(c, 100, 470, 90, pal::gold.alpha(0.6));
    place(c, icon::cheeringHero, 100, 468, 150);
}

void continueOffer(Canvas& c) {
    window(c, pal::navy.darker(0.3));
    headline(c, {"まだ たたかう？", "還要再戰嗎？", "还要再战吗？"}, 280, 58, 46, 440, pal::sky);
    // A beam of light, 60 wide at the top and 240 at the floor, where it matches the ellipse drawn
    // next. It fades in from clear to an opacity of 0.2.
    c.fill(polygon({{250, 96}, {310, 96}, {400, 276}, {160, 276}}),
           linear({0, 96}, {0, 276}, {pal::cream.alpha(0), pal::cream.alpha(0.2)}));
    c.fill(ellipse(280, 276, 120, 18), pal::navy.lighter(0.25));
    prose(c, {"動画をみると ふっかつできる！", "觀看影片就能復活！", "观看视频就能复活！"}, 320, 22);
    well(c, 18, 504, 524, 40);
}

// The lower half is clear, because the buttons stand in front of it.
void dazedHero(Canvas& c, int frame) {
    // The two frames mirror each other's sway: frame 0 has the arms at 15 and 35 and a lean of -6,
    // frame 1 has 35 and 15 and a lean of 6.
    c.at(150, 176, 1.9, [&] {
        drawHero(c, 0,
                 {.leftArm = 15.0 + frame * 20,
                  .rightArm = 35.0 - frame * 20,
                  .lean = frame * 12.0 - 6,
                  .mood = Mood::Fainted});
    });
    // Frame 0 has stars at 0, 120 and 240 degrees, frame 1 at 60, 180 and 300, so switching
    // between them makes the ring seem to turn. Only frames 0 and 1 give three stars; a frame 2
    // would start at 120 and get two.
    for (int degrees = frame * 60; degrees < 360; degrees += 120) {
        const Point orbit = polar(1, degrees + 20);
        // Unequal factors flatten the circle into an ellipse, 62 by 14, so the ring looks tilted
        // above the head.
        place(c, icon::favourite, 150 + orbit.x * 62, 40 + orbit.y * 14, 26, degrees);
    }
}

const Chapter results([](Catalogue& art) {
    art.addWorded(Sheet::UI, "UI/bg_result.png", 560, 620, defeat);
    art.addWorded(Sheet::UI, "UI/bg_clear.png", 560, 590, victory);
    art.addWorded(Sheet::UI, "UI/bg_continue.png", 560, 560, continueOffer);
    for (int frame = 0; frame < 2; ++frame) {
        art.add(Sheet::UI, named("UI/continue_%02d.png", frame), 300, 396, [=](Canvas& c) { dazedHero(c, frame); });
    }
    art.addWorded(Sheet::UI, "UI/balloon_result.png", 126, 42, [](Canvas& c) {
        // Body and tail are joined into one shape first, so the outline runs round both without a
        // line between them.
        c.flat(rect(2, 2, 122, 28, 12) + polygon({{52, 28}, {72, 28}, {60, 39}}), pal::cream, 2);
        c.text({"コイン+50%", "金幣+50%", "金币+50%"}, 63, 16,
               {.size = 19, .color = pal::wine, .outline = 0, .maxWidth = 108});
    });
    art.add(Sheet::UI, "UI/txt_new.png", 62, 22, [](Canvas& c) {
        c.flat(rect(1, 1, 60, 20, 8), pal::red, 1);
        // The lettering is the same for all languages, so the picture is added once, and the
        // language for drawing it is set here.
        c.inLanguage(Language::ZH, [&] { c.text("NEW!", 31, 11, {.size = 17, .color = pal::yellow, .outline = 0}); });
    });
});

}  // namespace
}  // namespace quorravel::art
