/*
 * Draws gacha items, raises their levels and keeps the table that the game's item buffs are worked
 * out from. A draw picks an id from the normal or the rare pool, upgrades that record, passes any
 * sword or partner it brings to the WeaponManager, and then saves both sides. The texts for the
 * item list are made from the same records.
 */
#include "progression/ItemManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "data/RecordAt.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "number/Saturating.h"
#include "progression/WeaponManager.h"
#include "save/RecordList.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

constexpr const char* ITEMS_KEY = "SAVE_GAME_ITEM_DATA_KEY";
/// A roll of 0 to 99 above this draws from the rare pool.
constexpr int LAST_NORMAL_ROLL = 90;

/// A run of items, each of which brings the next kind of sword or partner into the draws.
struct WeaponItems {
    int firstItem;
    int lastItem;
    WeaponType type;
    int firstWeapon;
};
// Both ends of a run count, and the weapon's number moves along with the item's: item 16 lies two
// past 14 and so brings partner 4 + 2 = 6. Items outside the runs, such as 29 to 31, bring
// nothing.
constexpr std::array<WeaponItems, 6> WEAPON_ITEMS{{{14, 20, WeaponType::Partner, 4},
                                                   {21, 28, WeaponType::Player, 3},
                                                   {32, 32, WeaponType::Partner, 11},
                                                   {33, 34, WeaponType::Player, 11},
                                                   {35, 35, WeaponType::Partner, 12},
                                                   {36, 37, WeaponType::Player, 13}}};

// The values are row numbers in the text table, so the order here has to match it.
enum Text { LEVEL_TEXT, COMPLETE_TEXT, CONTINUE_HEADING, CONTINUE_SWORDS };

std::string text(Text which) {
    return GameDataManager::getInstance().getText("ITEM_MANAGER_TEXT_DATA", which);
}

void enableWeaponOf(int item) {
    for (const WeaponItems& run : WEAPON_ITEMS) {
        if (item < run.firstItem || item > run.lastItem) continue;
        WeaponManager::getInstance().enableWeapon(run.type, run.firstWeapon + item - run.firstItem);
    }
}

}  // namespace

// Each record's id equals its place in the array. The draw and the lookups by Item::Id rely on
// that.
ItemManager::ItemManager() {
    for (int id = 0; id < ITEM_COUNT; ++id) items_[id].init(id);
}

void ItemManager::refreshLanguage() {
    for (ItemData& each : items_) each.refreshLanguage();
}

const ItemData& ItemManager::item(int id) const {
    return recordAt(items_, id);
}

// Rolls 91 to 99 ask for the rare pool, which makes 9 in 100. If the pool asked for has nothing
// left to give, the other one is tried before giving up.
int ItemManager::drawId() const {
    const bool lateItemOpen = GameManager::getInstance().getNextStage() >= LATE_ITEM_STAGES;
    const bool rolledRare = randomBelow(100) > LAST_NORMAL_ROLL;
    for (const bool rare : {rolledRare, !rolledRare}) {
        const auto inPool = [&](const ItemData& candidate) {
            // A complete item leaves its pool. The late item is also held back until enough stages
            // are open, unless it counts as rare.
            return candidate.rare == rare && !candidate.isComplete() &&
                   (rare || lateItemOpen || candidate.id != LATE_ITEM_ID);
        };
        // Without this check the redraw below would never end on an empty pool.
        if (std::ranges::none_of(items_, inPool)) continue;
        int id = randomBelow(ITEM_COUNT);
        while (!inPool(items_[id])) id = randomBelow(ITEM_COUNT);
        return id;
    }
    // The player has everything there is to have.
    return randomBelow(LATE_ITEM_ID);
}

int ItemManager::getItem() {
    ItemData& drawn = items_[drawId()];
    // The draw gives a complete item just when both pools were empty. Nothing is changed or saved
    // then, but the caller still gets an id.
    if (drawn.isComplete()) return drawn.id;

    // Read before the upgrade changes the record, since a first copy and a further one are handled
    // differently below.
    const bool isNew = !drawn.owned;
    drawn.upgrade();
    if (isNew) {
        enableWeaponOf(drawn.id);
    } else if (drawn.id == Item::SwordPiece && drawn.level % 2 == 0) {
        // Two pieces make one sword: reaching level 4 hands one over, reaching level 5 does not.
        WeaponManager::getInstance().addDrawnWeapons(1);
    }
    // An item brings its weapon only once, so the two must never be saved apart.
    if (!TutorialManager::getInstance().isTutorialStarting()) WeaponManager::getInstance().saveKinds();
    // This makes the same tutorial check itself, so both halves are written or neither is.
    saveData();
    return drawn.id;
}

// Some items need two copies for one level: with 5 copies such an item stands at level 2.
std::int64_t ItemManager::getItemLevel(int id) const {
    return item(id).halfLevel ? item(id).level / 2 : item(id).level;
}

// Counts finished levels alone: with a step of 10 and 5 copies it gives 2 * 10 = 20. Items that do
// not count in halves give 0.
std::int64_t ItemManager::getHalfItemEffect(int id) const {
    return item(id).halfLevel ? wholePart(item(id).step * static_cast<float>(getItemLevel(id))) : 0;
}

// For an item that counts in halves this is the odd copy, 0 or 1, that waits for its partner.
std::string ItemManager::getEffectUI(int id) const {
    return std::to_string(item(id).halfLevel ? item(id).level % 2 : wholePart(item(id).value));
}

std::string ItemManager::getItemLevelUI(int id) const {
    return item(id).isComplete() ? text(COMPLETE_TEXT) : format(text(LEVEL_TEXT), getItemLevel(id));
}

void ItemManager::getGameContinueBuff() const {
    // Also keeps a message about 0 swords from popping up.
    if (!items_[Item::ContinueSwords].owned) return;
    const auto swords = static_cast<int>(whole(Item::ContinueSwords));
    WeaponManager::getInstance().addDrawnWeapons(swords);
    UIManager::getInstance().popMessage({text(CONTINUE_HEADING), format(text(CONTINUE_SWORDS), swords)});
}

void ItemManager::saveData() const {
    if (TutorialManager::getInstance().isTutorialStarting()) return;
    DataManager::getInstance().saveData(ITEMS_KEY, recordListText(items_));
}

void ItemManager::loadData() {
    loadRecordList(ITEMS_KEY, items_);
}

}  // namespace quorravel
