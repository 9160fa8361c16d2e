/*
 * Builds an item from its table row, raises it with each draw, and restores it from a save. A save
 * holds only the level and the owned flag, so loading starts from the row again and sums the value
 * anew. The id must be set before load, which uses it for both the row and the older keys.
 */
#include "data/ItemData.h"

#include "data/GameDataManager.h"
#include "data/SavedFields.h"
#include "engine/base/Format.h"
#include "number/Saturating.h"

namespace quorravel {

void ItemData::init(int itemId) {
    const Json row = GameDataManager::getInstance().getTable("ITEM_DATA")[itemId];
    id = itemId;
    level = row[1].asInt();
    value = row[2].asFloat();
    step = row[3].asFloat();
    maxLevel = wholePart(row[4].asFloat());
    owned = row[5].asBool();
    halfLevel = row[6].asBool();
    single = row[7].asBool();
    rare = row[8].asBool();
    maxed = false;
    refreshLanguage();
}

void ItemData::refreshLanguage() {
    name = GameDataManager::getInstance().getItemText(id, 0);
}

// The first draw only marks the item as owned; level and value move from the second on.
void ItemData::upgrade() {
    if (owned) {
        ++level;
        value += step;
    }
    owned = true;
    stopAtMaxLevel();
}

void ItemData::stopAtMaxLevel() {
    maxed = maxLevel > 0 && level >= maxLevel;
    if (maxed) level = maxLevel;
}

std::string ItemData::getSaveData() const {
    return format("%d,%d", static_cast<int>(level), owned);
}

void ItemData::load(const std::string& saved) {
    init(id);
    const auto fields =
        savedFields(saved, id, {{"SAVE_GAME_ITEM_LEVEL_KEY_%02d_ID", 1}, {"SAVE_GAME_ITEM_ENABLE_KEY_%02d_ID"}});
    if (fields.empty()) return;
    if (fields[0] >= 0 && fields[0] <= HIGHEST_SAVED_LEVEL) level = fields[0];
    owned = fields[1] != 0;
    if (!owned) return;
    // The limit comes before the sum: a saved level of 9 with a maximum of 5 adds four steps, not
    // eight.
    stopAtMaxLevel();
    // Step by step, so that the sum is rounded as it was in play.
    for (std::int64_t reached = 1; reached < level; ++reached) value += step;
}

}  // namespace quorravel
