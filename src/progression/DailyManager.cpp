/*
 * Runs the login-day cycle. init() loads the state and starts a check every three seconds; once no
 * tutorial or bonus pop-up is in the way, the check starts a day if one is due and shows the
 * pop-up. getDailyBonus() marks the bonus as got and pays it, and dailyBonusObtainController()
 * separately sets the flag that quiets the checks until the next day.
 */
#include "progression/DailyManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "data/RecordAt.h"
#include "engine/base/Calendar.h"
#include "engine/base/Format.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "save/DataManager.h"
#include "tutorial/TutorialManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

constexpr const char* SCHEDULE_TEST_MONITOR_KEY = "SCHEDULE_TEST_MONITOR_KEY";
constexpr float CHECK_SECONDS = 3;

// The stored names cross over: the day number is kept under the COUNT text, the date under the DAY
// text. Swapping them would misread existing saves.
constexpr const char* LOGIN_DAY_KEY = "SAVE_GAME_LOGIN_COUNT_KEY";
constexpr const char* LOGIN_DATE_KEY = "SAVE_GAME_LOGIN_DAY_KEY";
constexpr const char* BONUS_GOT_KEY = "SAVE_GAME_LOGIN_BONUS_KEY";

}  // namespace

DailyManager::DailyManager() {
    for (int id = 0; id < DAILY_MISSION_COUNT; ++id) missions_[id].init(id);
    for (int id = 0; id < DAILY_BONUS_COUNT; ++id) bonuses_[id].init(id);
}

void DailyManager::init() {
    loadData();
    schedule(SCHEDULE_TEST_MONITOR_KEY, CHECK_SECONDS, [this] { bonusController(); });
}

void DailyManager::cancelSchedule() {
    unschedule(SCHEDULE_TEST_MONITOR_KEY);
}

void DailyManager::refreshLanguage() {
    for (DailyMission& each : missions_) each.refreshLanguage();
    for (DailyBonus& bonus : bonuses_) bonus.refreshLanguage();
}

std::string DailyManager::getDateText(int dayOffset) {
    const std::tm date = Calendar::toLocal(calendar().now() + dayOffset * Calendar::DAY);
    // tm_year counts from 1900 and tm_mon from 0. startDay() stores this text, so its format is
    // part of the save.
    return format("%d/%02d/%02d", date.tm_year + 1900, date.tm_mon + 1, date.tm_mday);
}

void DailyManager::bonusController() {
    GameManager& game = GameManager::getInstance();
    // checkBonusStatus() comes last because it can start a new day, which has to wait for the
    // tutorial and the open pop-up.
    if (TutorialManager::getInstance().isTutorialStarting() || game.isDailyBonusShow() || !checkBonusStatus()) return;

    if (dueBonus()) {
        bonusPopUpCalled_ = true;
        UIManager::getInstance().popDailyBonus();
    } else {
        // It was paid, and the game ended before its pop-up was closed.
        bonusGot_ = true;
    }
    checkMission();
    saveData();
    game.saveGame();
}

bool DailyManager::checkBonusStatus() {
    if (checkDailyBonusDate()) {
        // A new date moves on only from a paid day. With day 3 still unpaid, loginDay_ stays at 3
        // and the bonus is offered again.
        if (loginDay_ == 0 || !dueBonus()) {
            startDay(loginDay_ + 1);
        } else {
            bonusGot_ = false;
        }
    }
    // Missions are drawn when a day starts, and again only if the save has lost them.
    if (!bonusGot_ && getMissionCount() <= DRAWN_MISSIONS) missionRefreshDue_ = true;
    return !bonusGot_;
}

void DailyManager::startDay(int day) {
    setLoginDay(day);
    lastLoginDate_ = getDateText(0);
    bonusGot_ = false;
    missionRefreshDue_ = true;
}

void DailyManager::setLoginDay(int day) {
    loginDay_ = day;
    if (day <= DAILY_BONUS_COUNT) return;
    loginDay_ = 1;
    // A new round begins: with the old marks left on, day 1 would have nothing due.
    for (DailyBonus& bonus : bonuses_) bonus.clear();
}

DailyBonus* DailyManager::dueBonus() {
    // Takes the first match in table order, so an unpaid earlier day can come before today's.
    const auto due = std::ranges::find_if(
        bonuses_, [this](const DailyBonus& bonus) { return bonus.getDay() <= loginDay_ && !bonus.isRewardGot(); });
    return due == bonuses_.end() ? nullptr : &*due;
}

const DailyBonus& DailyManager::currentBonus() const {
    int id = DAILY_BONUS_COUNT - 1;
    while (id >= 0 && bonuses_[id].getDay() != loginDay_) --id;
    return recordAt(bonuses_, id);
}

void DailyManager::getDailyBonus() {
    if (DailyBonus* bonus = dueBonus()) {
        bonus->rewardIsGet();
        pay(*bonus, false);
    }
    GameManager::getInstance().saveGame();
}

void DailyManager::pay(const DailyReward& reward, bool toStageCoins) {
    GameManager& game = GameManager::getInstance();
    if (reward.getMoneyReward() > 0) game.addCoin(reward.getMoneyReward(), toStageCoins);
    if (reward.getDiamondReward() > 0) game.addDiamond(reward.getDiamondReward());
    WeaponManager::getInstance().addDrawnWeapons(reward.getSwordReward());
    for (int i = 0; i < reward.getMpReward(); ++i) SkillManager::getInstance().addMP();
}

void DailyManager::dailyBonusObtainController(bool got) {
    bonusGot_ = got;
    saveData();
}

void DailyManager::callDailyAchievementMenu() {
    UIManager::getInstance().callDailyAndAchievementMenu();
}

void DailyManager::saveData() const {
    DataManager& saves = DataManager::getInstance();
    saves.saveData(LOGIN_DAY_KEY, loginDay_);
    saves.saveData(LOGIN_DATE_KEY, lastLoginDate_);
    saves.saveData(BONUS_GOT_KEY, bonusGot_);
    for (const DailyMission& each : missions_) each.save();
    for (const DailyBonus& bonus : bonuses_) bonus.save();
}

void DailyManager::loadData() {
    const DataManager& saves = DataManager::getInstance();
    // Bonuses load before the day: a saved day past the last one makes setLoginDay() clear their
    // marks, and loading them afterwards would bring those back.
    for (DailyBonus& bonus : bonuses_) bonus.load();
    setLoginDay(saves.loadCount(LOGIN_DAY_KEY));
    // getDateText() never gives "0", so a save without a date cannot match today.
    lastLoginDate_ = saves.loadData(LOGIN_DATE_KEY, "0");
    bonusGot_ = saves.loadData(BONUS_GOT_KEY, false);
    getCurrentDailyMissionInformation();
}

}  // namespace quorravel
