/*
 * Draws the day's missions, counts progress towards them and pays their rewards. The list of
 * today's missions holds ids that index the full mission array, while callers pass positions in
 * that list. Progress comes in by mission type, moves the matching missions on, and then brings
 * the mission that counts the others up to date. That last step needs the counting mission at the
 * end of the list, which the sort after a draw sees to.
 */
#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "data/GameDataManager.h"
#include "data/RecordAt.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "engine/base/Random.h"
#include "progression/DailyManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

// Rows of DAILY_TEXT_DATA counted from 0, so the order here has to match the table.
enum Text { STATUS_TEXT, REFRESH_TEXT, FINISHED_TEXT };

std::string text(Text which) {
    return GameDataManager::getInstance().getText("DAILY_TEXT_DATA", which);
}

}  // namespace

// The flag is cleared as it is read, so one new day leads to one draw however often this is
// called.
void DailyManager::checkMission() {
    if (std::exchange(missionRefreshDue_, false)) refreshDailyMission();
}

void DailyManager::refreshDailyMission() {
    ++missionDraw_;
    for (DailyMission& each : missions_) each.clearData();
    todaysMissions_ = {ALL_MISSIONS_ID};
    // The list already holds the counting mission, so the loop ends at four entries. An id that is
    // already there is dropped and another is drawn.
    while (getMissionCount() <= DRAWN_MISSIONS) {
        const int id = randomBelow(ALL_MISSIONS_ID);
        if (std::ranges::count(todaysMissions_, id) == 0) todaysMissions_.push_back(id);
    }
    // The counting mission has the highest id and so ends up last: {10, 7, 2, 5} becomes {2, 5, 7,
    // 10}. Positions 0 to 2 are then the drawn missions.
    std::ranges::sort(todaysMissions_);
    for (const int id : todaysMissions_) {
        missions_[id].setEnabled(true);
        missions_[id].save();
    }
}

void DailyManager::getCurrentDailyMissionInformation() {
    if (!todaysMissions_.empty()) return;
    for (DailyMission& each : missions_) {
        each.load();
        if (each.isEnabled() && getMissionCount() <= DRAWN_MISSIONS) todaysMissions_.push_back(each.getId());
    }
}

const DailyMission& DailyManager::mission(int index) const {
    return recordAt(missions_, hasMission(index) ? todaysMissions_[index] : -1);
}

int DailyManager::countFinished(int first) const {
    int finished = 0;
    for (int index = 0; index < first; ++index) finished += isMissionFinished(index) ? 1 : 0;
    return finished;
}

void DailyManager::advance(MissionType type, int count) {
    if (GameManager::getInstance().isEndlessMode()) return;
    for (const int id : todaysMissions_) {
        DailyMission& each = missions_[id];
        if (each.getMissionType() != type) continue;
        // One report of coins adds at most the whole requirement: 5000 coins towards 1000 count as
        // 1000.
        each.finishMission(type == MissionType::Coins ? std::min(count, each.getRequirement()) : count);
    }
    clearAllDailyMission();
}

void DailyManager::clearAllDailyMission() {
    if (GameManager::getInstance().isEndlessMode()) return;
    DailyMission& all = missions_[ALL_MISSIONS_ID];
    // Only finishes not yet counted are added: with two missions finished and one counted, this
    // gives 1, and a repeated call gives 0.
    const int uncounted = countFinished(DRAWN_MISSIONS) - all.getDone();
    if (uncounted > 0) all.finishMission(uncounted);
}

void DailyManager::getMissionReward(int index) {
    if (!hasMission(index)) return;
    missions_[todaysMissions_[index]].getReward();
    pay(mission(index), true);
    GameManager::getInstance().saveGame();
}

std::string DailyManager::getCurrentDailyMissionStatus() const {
    return format(text(STATUS_TEXT), countFinished(getMissionCount()), getMissionCount());
}

std::string DailyManager::getRefreshTime() const {
    const std::tm now = Calendar::toLocal(calendar().now());
    // At 14:20 this gives 9 hours and 40 minutes. On the full hour the minutes would come to 60,
    // so they are held at 59.
    return format(text(REFRESH_TEXT), 23 - now.tm_hour, std::min(60 - now.tm_min, 59));
}

void DailyManager::updateRewardGetNotice() const {
    if (todaysMissions_.empty() || GameManager::getInstance().isEndlessMode()) return;
    const auto waits = [this](int id) { return missions_[id].isFinish() && !missions_[id].isRewardGet(); };
    UIManager::getInstance().dailyNoticeEnable(std::ranges::any_of(todaysMissions_, waits));
}

void DailyManager::finishMissionShowPopUp(int missionId) const {
    if (missionId == ALL_MISSIONS_ID) return;
    const DailyMission& finished = recordAt(missions_, missionId);
    UIManager::getInstance().popDailyMissionClear(format(text(FINISHED_TEXT), finished.getTitle()),
                                                  finished.getColor());
}

}  // namespace quorravel
