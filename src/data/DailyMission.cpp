/*
 * Reads a mission from its table row, counts progress towards its requirement and keeps the
 * progress under four keys. init sets the id that goes into those keys, so it has to come before
 * load, save and the rest. Progress and clearing are saved at once, whereas setEnabled and
 * getReward only change memory and need a save afterwards.
 */
#include "data/DailyMission.h"

#include "data/GameDataManager.h"
#include "engine/base/Format.h"
#include "number/Saturating.h"
#include "progression/DailyManager.h"
#include "save/DataManager.h"

namespace quorravel {

namespace {

constexpr const char* ENABLED_KEY = "SAVE_GAME_DAILY_MISSION_ENABLE_KEY_%02d_ID";
constexpr const char* DONE_KEY = "SAVE_GAME_DAILY_MISSION_DONE_KEY_%02d_ID";
constexpr const char* FINISHED_KEY = "SAVE_GAME_DAILY_MISSION_FINISH_KEY_%02d_ID";
constexpr const char* REWARD_GOT_KEY = "SAVE_GAME_DAILY_MISSION_REWARD_GET_KEY_%02d_ID";

}  // namespace

void DailyMission::init(int id) {
    const Json row = GameDataManager::getInstance().getTable("DAILY_MISSION_DATA")[id];
    id_ = id;
    // The type the object already has is handed over as the fallback.
    type_ = static_cast<MissionType>(row[0].asInt(toInt(type_)));
    readReward(row);
    // Columns 1 to 5 belong to readReward, which leaves 0, 6 and 7 to the mission itself.
    requirement_ = row[6].asInt();
    countDown_ = row[7].asBool();
    refreshLanguage();
}

void DailyMission::refreshLanguage() {
    const auto text = [this](int column) {
        return GameDataManager::getInstance().getText("DAILY_MISSION_TEXT_DATA", id_, column);
    };
    title_ = text(0);
    description_ = text(1);
    descriptionTail_ = text(2);
}

void DailyMission::finishMission(int amount) {
    // A finished mission takes no more progress, so it is announced once until clearData resets
    // it.
    if (finished_) return;
    // Saturates instead of overflowing. With 8 of 10 done, an amount of 3 gives 11, which finishes
    // the mission.
    done_ = saturatingAdd(done_, amount);
    finished_ = done_ >= requirement_;
    if (finished_) DailyManager::getInstance().finishMissionShowPopUp(id_);
    save();
}

void DailyMission::clearData() {
    // Also takes the mission out of today's; it has to be enabled again before it counts as one of
    // them.
    enabled_ = finished_ = rewardGot_ = false;
    done_ = 0;
    save();
}

void DailyMission::save() const {
    DataManager& saves = DataManager::getInstance();
    saves.saveData(format(ENABLED_KEY, id_), enabled_);
    saves.saveData(format(DONE_KEY, id_), done_);
    saves.saveData(format(FINISHED_KEY, id_), finished_);
    saves.saveData(format(REWARD_GOT_KEY, id_), rewardGot_);
}

void DailyMission::load() {
    const DataManager& saves = DataManager::getInstance();
    enabled_ = saves.loadData(format(ENABLED_KEY, id_), false);
    done_ = saves.loadCount(format(DONE_KEY, id_));
    // Read back as stored, not worked out again from the count and the requirement.
    finished_ = saves.loadData(format(FINISHED_KEY, id_), false);
    rewardGot_ = saves.loadData(format(REWARD_GOT_KEY, id_), false);
}

}  // namespace quorravel
