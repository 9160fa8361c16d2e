/*
 * Draws the cast as icons by calling the drawing code of heroes, demon, weapons and summons, moved
 * and scaled to suit an icon round the origin. Functions that take an id return a painter that
 * keeps it.
 */
#include <algorithm>
#include <stdexcept>

#include "creatures/Summons.h"
#include "creatures/Weapons.h"
#include "interface/Icons.h"
#include "world/Demon.h"
#include "world/Heroes.h"

namespace quorravel::art::icon {
namespace {

void figure(Canvas& c, int id, const HeroPose& pose) {
    c.at(0, 49, 1.22, [&] { drawHero(c, id, pose); });
}

}  // namespace

void hero(Canvas& c) {
    figure(c, 0, {});
}

void cheeringHero(Canvas& c) {
    figure(c, 0, {.leftArm = 135, .rightArm = 135, .mood = Mood::Happy});
}

void throwingHero(Canvas& c) {
    figure(c, 0, throwingPose(1));
}

void demonLord(Canvas& c) {
    c.at(0, 50, 0.6, [&] { drawDemon(c, {.mood = DemonMood::Laughing, .flare = 0.6}); });
}

Icon heroSword(int id) {
    return [=](Canvas& c) { c.at(0, 0, 1.12, 45, [&] { drawSword(c, id); }); };
}

Icon partner(int id) {
    return [=](Canvas& c) { figure(c, id, {}); };
}

Icon portrait(int id) {
    return [=](Canvas& c) { c.at(0, 8, 1.7, [&] { drawHeroHead(c, id); }); };
}

Icon partnerWeapon(int id) {
    return [=](Canvas& c) { c.at(0, 0, 1, 35, [&] { drawPartnerWeapon(c, id); }); };
}

Icon summon(int id) {
    return [=](Canvas& c) { drawSummon(c, id); };
}

Icon monster(int id) {
    return [=](Canvas& c) {
        // Collected once, when a monster icon is first painted, and then shared by all ids. An
        // unknown id is therefore noticed at painting, not when the icon is made.
        static const std::vector<Picture> pictures = Catalogue::collect();
        const auto frame = std::ranges::find(pictures, named("Monster/1/monster_%02d_idle_00.png", id), &Picture::name);
        if (frame == pictures.end()) throw std::runtime_error(named("there is no monster %d", id));
        // Scales the frame's width to 100: a picture 200 wide is drawn at 0.5.
        c.at(-50, -50, 100.0 / frame->width, [&] { frame->painter(c); });
    };
}

}  // namespace quorravel::art::icon
