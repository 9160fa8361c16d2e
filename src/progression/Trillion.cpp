/*
 * Runs an idle score that grows with time from a base rate, the tap level and the producers. Each
 * frame, process turns the seconds into score and playing time, carries the fractions over, and
 * saves at intervals. On the way back in, loadLocalTime restores the timers and works out how much
 * of the time away counts. Without a loaded tuning, both the rate and the time away come to 0.
 */
#include "progression/Trillion.h"

#include <algorithm>
#include <cmath>

#include "core/SaveKeys.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "number/Saturating.h"
#include "save/DataManager.h"
#include "save/SaveText.h"

namespace quorravel {

namespace {

constexpr const char* SCORE_KEY = "TRILLION_KEY_SCORE";
constexpr const char* MAX_SCORE_KEY = "TRILLION_KEY_MAX_SCORE";
constexpr const char* TAP_COUNT_KEY = "TRILLION_KEY_TAP_COUNT";
constexpr const char* TAP_SCORE_KEY = "TRILLION_KEY_TAP_SCORE";
constexpr const char* FEVER_TIME_KEY = "TRILLION_KEY_FEVER_TIME";

// The store's integers have only 32 bits, so these go as text.
void saveWide(const char* key, std::int64_t value) {
    DataManager::getInstance().saveData(key, std::to_string(value));
}

// A missing or unreadable number counts as 0.
std::int64_t loadWide(const char* key) {
    return leadingInt64(DataManager::getInstance().loadData(key, "0")).value_or(0);
}

}  // namespace

void Trillion::init() {
    // Remembered, because the rate and the time away must not be worked out from tables that did
    // not load.
    tuned_ = tuning_.init();
    for (int i = 0; i < TrillionRes::PRODUCERS; ++i) {
        items_[i].init(i);
        items_[i].load();
    }
    load();
}

void Trillion::load() {
    const DataManager& saves = DataManager::getInstance();
    tapLevel_ = 0;
    for (int level = 1; level < TrillionRes::TAP_LEVELS; ++level) {
        // The key's number is one above the level, so level 1 is read from [2]. The highest one
        // set wins, even if one below it is missing.
        if (saves.loadData(format("TRILLION_KEY_TAP_UPGRADE[%d]", level + 1), false)) tapLevel_ = level;
    }
    score_ = loadWide(SCORE_KEY);
    maxScore_ = loadWide(MAX_SCORE_KEY);
    tapCount_ = loadWide(TAP_COUNT_KEY);
    tapScore_ = loadWide(TAP_SCORE_KEY);
}

void Trillion::save() {
    saveWide(TAP_COUNT_KEY, tapCount_);
    saveWide(TAP_SCORE_KEY, tapScore_);
    // Adding 0 changes neither score; it is there to write both of them.
    addScore(0, true);
    saveLocalTime();
}

void Trillion::addScore(std::int64_t amount, bool saveNow) {
    score_ = saturatingAdd(score_, amount);
    // Spending leaves this alone, so it is the sum of all gains and not the highest balance: gain
    // 100, spend 30, gain 50 leaves a score of 120 and a maximum of 150.
    if (amount > 0) maxScore_ = saturatingAdd(maxScore_, amount);
    if (!saveNow) return;
    saveWide(SCORE_KEY, score_);
    saveWide(MAX_SCORE_KEY, maxScore_);
}

std::int64_t Trillion::getTotalProduceRate() const {
    if (!tuned_) return 0;
    std::int64_t rate = tuning_.baseProduceAmount + tuning_.tapProduceAmount[tapLevel_];
    for (const TrillionItem& item : items_) rate += tuning_.items[item.index].getProduceRate(item.level);
    return rate;
}

void Trillion::saveLocalTime() const {
    DataManager::getInstance().saveData(SaveKey::OFFLINE_LEFT_AT, static_cast<int>(calendar().now()));
    DataManager::getInstance().saveData(FEVER_TIME_KEY, feverSecondsLeft_);
    saveWide(SaveKey::OFFLINE_TOTAL_TIME, totalTime_);
}

int Trillion::loadLocalTime() {
    const int leftAt = DataManager::getInstance().loadCount(SaveKey::OFFLINE_LEFT_AT);
    feverSecondsLeft_ = DataManager::getInstance().loadData(FEVER_TIME_KEY, 0.0f);
    totalTime_ = loadWide(SaveKey::OFFLINE_TOTAL_TIME);
    // A first start has no time of leaving, and a ratio of 0 could not be divided by. The fever
    // and the total time are restored before this return.
    if (leftAt == 0 || !tuned_ || tuning_.sleepRatio <= 0) return 0;

    // Kept from going below 0, since clamp needs its lower bound to be no greater than its upper.
    const std::int64_t longest = std::max(tuning_.maxSleepHour, 0);
    // A clock that was set back counts as no time away.
    const auto away = static_cast<int>(std::clamp<std::int64_t>(calendar().now() - leftAt, 0, longest));
    const int inFull = std::clamp(tuning_.sleepFirstHour, 0, away);
    // The first stretch counts in full and the rest is divided: away 10000 with 3600 in full and a
    // ratio of 4 gives 3600 + 6400 / 4 = 5200.
    return inFull + (away - inFull) / tuning_.sleepRatio;
}

void Trillion::process(float seconds) {
    // Comes before the save below, so that the save includes this frame's score.
    processAddScore(seconds);

    float wholeSeconds = 0;
    // Frames are shorter than a second, so the remainder is kept: three steps of 0.4 make one
    // whole second and leave 0.2.
    secondFraction_ = std::modf(secondFraction_ + seconds, &wholeSeconds);
    totalTime_ = saturatingAdd(totalTime_, wholePart(wholeSeconds));

    secondsToSave_ -= seconds;
    if (secondsToSave_ < 0) {
        save();
        secondsToSave_ = SAVE_INTERVAL;
    }
}

void Trillion::processAddScore(float seconds) {
    const auto rate = static_cast<double>(getTotalProduceRate());
    double earned = seconds * rate;

    // A tuning that gives the fever no length keeps it on.
    const float fever = tuning_.feverSecond < 1 ? 1 : feverSecondsLeft_;
    // The plain rate is already in, so the fever adds the ratio less one: a ratio of 3 at a rate
    // of 10 gives 10 + 20 for a second. If the fever ends within the frame, just the part it
    // covered earns extra.
    if (tuning_.feverRatio > 1 && fever > 0) {
        feverSecondsLeft_ -= seconds;
        earned += (tuning_.feverRatio - 1) * rate * std::min(fever, seconds);
    }

    // Carries the part below one point to the next frame, and puts the whole part back into
    // earned. At a low rate the score would otherwise never grow.
    scoreFraction_ = std::modf(scoreFraction_ + earned, &earned);
    addScore(wholePart(earned), false);
}

}  // namespace quorravel
