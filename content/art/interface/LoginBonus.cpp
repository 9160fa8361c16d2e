/*
 * Adds the pictures of the daily login bonus: the window, a set for each of seven days, and the
 * mark for a collected reward. Every day gets a card, a darkened copy of it, and two day labels
 * that differ only in colour. Cards are the same in all languages and are added plainly, while the
 * labels and the titled window are added as worded.
 */
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

void card(Canvas& c, const Icon& reward, Color color) {
    plate(c, color);
    rays(c, 38, 48, 36, pal::white.alpha(0.5));
    place(c, reward, 38, 48, 58);
}

void dayLabel(Canvas& c, int day, Color color) {
    c.flat(rect(2, 2, 72, 26, 10), color, 2);
    // Days count from 0 in the code and from 1 on the label, so day 6 reads "7日目". Both Chinese
    // scripts share the second form.
    c.text(named(c.language() == Language::JP ? "%d日目" : "第%d天", day + 1), 38, 15, {.size = 18, .outline = 2});
}

const Chapter loginBonus([](Catalogue& art) {
    art.addWorded(Sheet::DailyBonus, "UI/bg_loginbonus.png", 620, 470, [](Canvas& c) {
        window(c, {"ログインボーナス", "登入獎勵", "登录奖励"});
        well(c, 18, 96, 584, 166);
        place(c, icon::cheeringHero, 84, 394, 104);
        place(c, icon::gift, 536, 402, 80, 8);
    });

    // In the order of DAILY_BONUS_DATA.
    const Icon rewards[] = {icon::diamond,  icon::coins, icon::diamond, icon::purse,
                            icon::diamonds, icon::purse, icon::diamonds};
    for (int day = 0; day < 7; ++day) {
        // Copies just this day's reward instead of the whole array. Day 6, the last, gets the
        // orange card.
        const Painter fresh = [reward = rewards[day], day](Canvas& c) {
            card(c, reward, day == 6 ? pal::orange : pal::blue);
        };
        art.add(Sheet::DailyBonus, named("DailyBonus/login_bonus_%02d.png", day), 76, 96, fresh);
        // Runs the finished card's painter under a tint, so a change to the card shows up here as
        // well.
        art.add(Sheet::DailyBonus, named("DailyBonus/login_bonus_get_%02d.png", day), 76, 96,
                [=](Canvas& c) { c.tinted(pal::night.alpha(0.55), [&] { fresh(c); }); });
        art.addWorded(Sheet::DailyBonus, named("DailyBonus/day_notgot_%02d.png", day), 76, 30,
                      [=](Canvas& c) { dayLabel(c, day, pal::slate); });
        art.addWorded(Sheet::DailyBonus, named("DailyBonus/day_got_%02d.png", day), 76, 30,
                      [=](Canvas& c) { dayLabel(c, day, pal::green); });
    }
    art.add(Sheet::DailyBonus, "DailyBonus/frame_login_get.png", 76, 106, [](Canvas& c) {
        c.cord(circle(38, 53, 29), pal::lime, 4, 2);
        place(c, icon::tick, 39, 53, 46, -6);
    });
});

}  // namespace
}  // namespace quorravel::art
