/*
 * Keeps the number of hearts and saves it after each change, while a HeartManager measures the
 * time. Growth stops at the maximum: tick adds one heart per call, and loadData adds at once what
 * fell due in the meantime. Gifts may go above the maximum.
 */
#include "progression/Heart.h"

#include <algorithm>

#include "engine/base/Settings.h"
#include "number/Saturating.h"
#include "save/DataManager.h"
#include "services/Web.h"

namespace quorravel {

namespace {

constexpr const char* COUNT_KEY = "HEART_COUNT";

}  // namespace

Heart::Heart() : clock_(create<HeartManager>()) {
    clock_->setServerInform(serverAddress("/corallisk/"), "getCurrentTime.php",
                            settings().getString("timeServerCredential"));
}

void Heart::init(int maxHeart, int secondPerHeart) {
    maxHeart_ = maxHeart;
    secondPerHeart_ = secondPerHeart;
    loadData();
    saveData();
}

void Heart::tick() {
    if (count_ < maxHeart_ && clock_->getNewHeartsCount(secondPerHeart_) > 0) addHeart(1, true);
}

void Heart::addHeart(int count, bool grown) {
    count_ = saturatingAdd(count_, count);
    // Moving the clock by the hearts' own time keeps the remainder: at 1800 seconds each, one
    // heart after 2000 leaves 200 towards the next.
    if (grown && count_ < maxHeart_) clock_->addLastSaveTime(count, secondPerHeart_);
    saveData();
}

bool Heart::removeHeart(int count) {
    if (count <= 0 || count_ < count) return false;
    // Time spent with a full stock must not count, so growth starts from now when the stock drops
    // below the maximum.
    if (count_ >= maxHeart_ && count_ - count < maxHeart_) clock_->saveToCurrentTime();
    count_ -= count;
    saveData();
    return true;
}

void Heart::loadData() {
    count_ = DataManager::getInstance().loadCount(COUNT_KEY, maxHeart_);
    if (clock_->getStatus() == HeartManager::Status::NoRecord) {
        count_ = maxHeart_;
        clock_->saveToCurrentTime();
    } else if (const int due = clock_->getNewHeartsCount(secondPerHeart_); due > 0 && count_ < maxHeart_) {
        // With 3 of 5 hearts and 4 due, only 2 are added.
        addHeart(std::min(due, maxHeart_ - count_), true);
        if (count_ == maxHeart_) clock_->saveToCurrentTime();
    }
}

void Heart::saveData() const {
    DataManager::getInstance().saveData(COUNT_KEY, count_);
}

}  // namespace quorravel
