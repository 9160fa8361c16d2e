/*
 * Reads one producer's level and upgrade flags back from the save, under keys that carry its
 * index, so `init` must have set the index first.
 */
#include "progression/TrillionItem.h"

#include "data/SavedFields.h"
#include "engine/base/Format.h"
#include "save/DataManager.h"

namespace quorravel {

void TrillionItem::load() {
    const DataManager& saves = DataManager::getInstance();
    level = saves.loadInRange(format("TRILLION_KEY_ITEM_LEVEL[%d]", index), 0, 0, HIGHEST_SAVED_LEVEL);
    for (int i = 0; i < std::ssize(upgrades); ++i) {
        upgrades[i] = saves.loadData(format("TRILLION_KEY_ITEM_UPGRADE[%d][%d]", index, i), false);
    }
}

}  // namespace quorravel
