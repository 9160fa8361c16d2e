/*
 * Holds both modes' tables and answers for them by tag: rowOf() finds the row, and the lookups
 * built on it turn a missing tag into a null pointer or a blank record. Announcing and paying work
 * on the live record that find() points to, the same one the hooks advance. Changes reach the save
 * when saveData() writes both tables at once.
 */
#include "progression/AchievementManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "data/RecordAt.h"
#include "engine/base/Format.h"
#include "save/RecordList.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

constexpr const char* ACHIEVEMENTS_KEY = "SAVE_GAME_ACHIEVEMENT_DATA_KEY";
// Used without modeKey(), as only endless runs fill this list.
constexpr const char* HELPED_PARTNERS_KEY = "SAVE_GAME_CHARACTER_TYPE_KEY";
constexpr std::array MODES{CurrentGameMode::Normal, CurrentGameMode::Endless};

}  // namespace

AchievementManager::AchievementManager() {
    for (const CurrentGameMode mode : MODES) {
        for (int row = 0; AchievementData & record : records(mode)) record.init(mode, row++);
    }
}

void AchievementManager::refreshLanguage() {
    for (const CurrentGameMode mode : MODES) {
        for (AchievementData& record : records(mode)) record.refreshLanguage();
    }
}

std::span<AchievementData> AchievementManager::records(CurrentGameMode mode) {
    // Anything but Endless gives the normal table, None included, so callers for which that
    // matters turn None away first.
    if (mode == CurrentGameMode::Endless) return endless_;
    return normal_;
}

std::span<const AchievementData> AchievementManager::records(CurrentGameMode mode) const {
    if (mode == CurrentGameMode::Endless) return endless_;
    return normal_;
}

int AchievementManager::rowOf(int tag, CurrentGameMode mode) const {
    // Runs off the front to −1 when no tag matches.
    int row = static_cast<int>(records(mode).size()) - 1;
    while (row >= 0 && records(mode)[row].tag != tag) --row;
    return row;
}

AchievementData* AchievementManager::find(int tag, CurrentGameMode mode) {
    const int row = rowOf(tag, mode);
    return row < 0 ? nullptr : &records(mode)[row];
}

const AchievementData& AchievementManager::getAchievement(int tag, CurrentGameMode mode) const {
    return recordAt(records(mode), rowOf(tag, mode));
}

void AchievementManager::updateAchievement(const AchievementData& record) {
    // The copy is put back by its own mode and position, not by its tag.
    if (record.mode == CurrentGameMode::None || !hasRecord(records(record.mode), record.position)) return;
    records(record.mode)[record.position] = record;
}

void AchievementManager::finishAndGetReward(int tag, CurrentGameMode mode) {
    AchievementData* record = find(tag, mode);
    if (!record) return;
    record->rewardGot = true;
    GameManager::getInstance().addDiamond(static_cast<int>(record->reward));
}

void AchievementManager::popUpMessageCall(int tag, CurrentGameMode mode) {
    AchievementData* record = find(tag, mode);
    if (!record || record->popUpShown) return;
    record->popUpShown = true;
    const std::string pattern = GameDataManager::getInstance().getText("UI_MANAGER_TEXT_DATA", 1);
    UIManager::getInstance().popAchievementClear(record->uiColor, format(pattern, record->title));
    saveData();
}

void AchievementManager::updateChecking() const {
    const auto waits = [](const AchievementData& record) { return record.finished && !record.rewardGot; };
    // None is tested before records() is asked, and puts the notice out.
    const bool anyWaits = mode_ != CurrentGameMode::None && std::ranges::any_of(records(mode_), waits);
    UIManager::getInstance().achievementNoticeEnable(anyWaits);
}

void AchievementManager::resetRoundAchievement() {
    if (mode_ == CurrentGameMode::None) return;
    for (AchievementData& record : records(mode_)) {
        // Finished records keep their count. The reset itself is not written to the save here,
        // only the emptied partner list below.
        if (record.oneTime && !record.finished) record.done = 0;
    }
    if (!isEndless()) return;
    helpedPartners_.clear();
    DataManager::getInstance().saveData(HELPED_PARTNERS_KEY, "");
}

void AchievementManager::saveData() const {
    for (const CurrentGameMode mode : MODES) {
        // Unlike the other lists, these have nothing after their last record.
        std::string text = recordListText(records(mode));
        text.pop_back();
        DataManager::getInstance().saveData(modeKey(mode, ACHIEVEMENTS_KEY), text);
    }
    DataManager::getInstance().saveData(HELPED_PARTNERS_KEY, joinInts(helpedPartners_, ","));
}

void AchievementManager::loadData() {
    for (const CurrentGameMode mode : MODES) {
        loadRecordList(modeKey(mode, ACHIEVEMENTS_KEY), records(mode));
        // The table may ask for less than it did when the game was saved.
        for (AchievementData& record : records(mode)) {
            // A save with 8 done finishes here once the table asks for 5, without a message. Coin
            // records are judged below by their own number.
            if (!record.countsCoins() && record.done >= record.requirement) record.finished = true;
        }
    }
    helpedPartners_ = splitInts(DataManager::getInstance().loadData(HELPED_PARTNERS_KEY, ""), ",");
    // Has to stay last: finishing a record saves everything, and an earlier call would overwrite
    // the stored partner list with one not yet loaded.
    finishCoinAchievements();
}

}  // namespace quorravel
