/*
 * Fills an achievement from its mode's table and turns the player's progress into one line of text
 * and back. init has to come first, because the texts, the coin rule and the older save keys are
 * looked up by the position and mode it sets. load touches progress only, so the table's values
 * survive it.
 */
#include "data/AchievementData.h"

#include <algorithm>

#include "data/GameDataManager.h"
#include "data/SavedFields.h"
#include "engine/base/Format.h"
#include "save/DataManager.h"

namespace quorravel {

// Replaces the whole object, progress included, so calling it after load would lose what was
// loaded.
void AchievementData::init(CurrentGameMode gameMode, int row) {
    const Json cells = GameDataManager::getInstance().getTable(modeKey(gameMode, "ACHIEVEMENT_DATA"))[row];
    *this = {.position = row, .tag = cells[0].asInt(), .uiColor = cells[1].asInt(), .mode = gameMode};
    reward = cells[2].asInt();
    // Relies on position and mode being set just above. Coin amounts are read as text into a
    // TrillionNumber.
    if (countsCoins()) {
        requirementNumber = cells[3].asString();
    } else {
        requirement = cells[3].asInt();
    }
    oneTime = cells[4].asBool();
    reminder = cells[5].asBool();
    refreshLanguage();
}

void AchievementData::refreshLanguage() {
    const GameDataManager& data = GameDataManager::getInstance();
    title = data.getAchievementText(position, 0, mode);
    requireText = data.getAchievementText(position, 1, mode);
    doneText = data.getAchievementText(position, 2, mode);
}

bool AchievementData::countsCoins() const {
    // Bound to the order of the normal table: rows moved there need these bounds moved too. Row 38
    // of the endless table does not count.
    constexpr int FIRST_ROW = 38, LAST_ROW = 41;
    return mode == CurrentGameMode::Normal && position >= FIRST_ROW && position <= LAST_ROW;
}

std::string AchievementData::getSaveData() const {
    // The order has to match the fields in load. Twelve done, finished and announced, but with the
    // reward not taken, gives "12,0,1,1".
    return format("%lld,%d,%d,%d", done, rewardGot, finished, popUpShown);
}

void AchievementData::load(const std::string& saved) {
    const auto fields = savedFields(saved, position,
                                    {{"SAVE_GAME_ACHIEVEMENT_DONE_KEY_ID_%02d"},
                                     {"SAVE_GAME_ACHIEVEMENT_REWARD_GET_KEY_ID_%02d"},
                                     {"SAVE_GAME_ACHIEVEMENT_FINISH_KEY_ID_%02d"},
                                     {"SAVE_GAME_ACHIEVEMENT_POPUP_KEY_ID_%02d"}},
                                    mode);
    if (fields.empty()) return;
    // A negative count is read as no progress.
    done = std::max<std::int64_t>(fields[0], 0);
    rewardGot = fields[1] != 0;
    finished = fields[2] != 0;
    popUpShown = fields[3] != 0;
}

}  // namespace quorravel
