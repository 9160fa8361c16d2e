// The pictures at the head of the menus' rows.
#include "creatures/Summons.h"
#include "creatures/Weapons.h"
#include "interface/Kit.h"

namespace quorravel::art {
namespace {

using namespace kit;

// What tile needs besides its bounds. An entry may leave out the badge; it is then an empty Icon,
// which tile skips.
struct Tile {
    Icon icon;
    Color color;
    Icon badge;
};

// Leaves 2 clear all round, so a side of 89 holds a tile of 85. The 4.0 matters: an int expression
// would not convert to double inside the braces.
void addTile(Catalogue& art, const std::string& name, int side, const Tile& look) {
    art.add(Sheet::UI, name, side, side, [=](Canvas& c) {
        tile(c, {2, 2, side - 4.0, side - 4.0}, look.icon, look.color, look.badge);
    });
}

// Adds the open and the locked picture under the same number. The locked one always has the
// padlock as its badge, in place of the one in `look`.
void addSkill(Catalogue& art, const char* kind, int id, const Tile& look) {
    addTile(art, named("UI/%s_%02d.png", kind, id), 89, look);
    // Only the icon is tinted. The slate square and the padlock are drawn outside the tint and
    // keep their full colours.
    const Icon dimmed = [=](Canvas& c) { c.tinted(pal::night.alpha(0.55), [&] { look.icon(c); }); };
    addTile(art, named("UI/%s_%02d_lock.png", kind, id), 89, {dimmed, pal::slate, icon::padlock});
}

// A cell of the weapon list; the attack plate covers its foot. The tutorial lights up just this much.
void addCell(Catalogue& art, const std::string& name, const Icon& symbol, Color color) {
    // A wrapper around the symbol: tile centres the wrapper, and the symbol sits 14 higher inside
    // it, clear of the plate.
    const Icon raised = [=](Canvas& c) { place(c, symbol, 0, -14, 80); };
    art.add(Sheet::WeaponList, name, 78, 70, [=](Canvas& c) { tile(c, {1, 0, 76, 70}, raised, color); });
}

// Swords count from 0 to swordCount - 1, but partners from 1 up to and including
// partnerWeaponCount. Mind the similar names: "sword_00_03" is the hero's sword 3, while
// "sword_03" is the weapon of partner 3.
void addCollection(Catalogue& art) {
    for (int id = 0; id < swordCount; ++id) {
        addListIcon(art, named("UI/sword_00_%02d.png", id), icon::heroSword(id), pal::blue);
        addCell(art, named("WeaponList/sword_list_%02d.png", id), icon::heroSword(id), pal::blue);
    }
    for (int id = 1; id <= partnerWeaponCount; ++id) {
        addListIcon(art, named("UI/char_%02d.png", id), icon::partner(id), pal::orange);
        addListIcon(art, named("UI/sword_%02d.png", id), icon::partnerWeapon(id), pal::teal);
        addCell(art, named("WeaponList/list_char_%02d.png", id), icon::partner(id), pal::orange);
    }
    addListIcon(art, "UI/sword_lock.png", silhouette(icon::sword), pal::slate, icon::padlock);
    addListIcon(art, "UI/char_lock.png", silhouette(icon::hero), pal::slate, icon::padlock);
}

const Chapter listIcons([](Catalogue& art) {
    using namespace icon;
    // The position in the array becomes the number in the file name: the anvil at index 2 gives
    // "skill_02.png" and "skill_02_lock.png". Inserting or moving an entry therefore renames the
    // pictures after it.
    const Tile skills[] = {
        {swords, pal::blue},          {rebound, pal::teal, arrowUp},
        {anvil, pal::red, arrowUp},   {potion, pal::purple, arrowUp},
        {coins, pal::green, arrowUp}, {burst, pal::gold, arrowUp},
        {coffin, pal::pink, arrowUp},
    };
    for (int id = 0; id < std::ssize(skills); ++id) addSkill(art, "skill", id, skills[id]);
    // summonColors has four entries, so summonCount must not exceed 4 unless colours are added
    // there.
    for (int id = 0; id < summonCount; ++id) addSkill(art, "summon", id, {summon(id), summonColors[id]});

    addTile(art, "UI/trade.png", 89, {gachaMachine, pal::gold});
    addTile(art, "UI/movie.png", 89, {video, pal::teal, diamond});

    // Numbered by position like the skills, here from 00 to 10.
    const Tile missions[] = {
        {chest, pal::teal},       {coffin, pal::pink, heart}, {monster(0), pal::purple}, {monster(50), pal::red},
        {magicCircle, pal::blue}, {video, pal::teal},         {rebound, pal::orange},    {coins, pal::green},
        {swords, pal::blue},      {monster(2), pal::plum},    {trophy, pal::red, tick},
    };
    for (int id = 0; id < std::ssize(missions); ++id)
        addTile(art, named("UI/daily_mission_%02d.png", id), 80, missions[id]);

    addCollection(art);

    addIcon(art, Sheet::UI, "UI/PopUpNotice/icon_notice_sword.png", 56, swords);
    addIcon(art, Sheet::UI, "UI/PopUpNotice/icon_notice_char.png", 56, portrait(1));
    addIcon(art, Sheet::UI, "UI/PopUpNotice/icon_notice_mp.png", 56, potion);
    addIcon(art, Sheet::UI, "UI/PopUpNotice/icon_diamond_small.png", 56, diamond);
});

}  // namespace
}  // namespace quorravel::art
