/*
 * Keeps the state of an endless run: its round, its boss, its coins and its save. Control centres
 * on addRound, which decides whether the round may move, sets whether a boss is due, and then
 * passes the result to the achievements and the display. Three flags follow the boss: due, shown
 * and dead, where dead also stands for not having appeared yet. The highest round is kept outside
 * the run record, so it outlives a reset.
 */
#include "progression/EndlessGameManager.h"

#include <algorithm>

#include "core/GameManager.h"
#include "progression/AchievementManager.h"
#include "progression/SkillManager.h"
#include "progression/WeaponManager.h"
#include "save/DataManager.h"
#include "ui/menus/UIManager.h"

namespace quorravel {

namespace {

// The same keys serve saving and loading, so a renamed key would leave the value in existing saves
// unread.
constexpr RunRecord::Keys RUN_KEYS{.coins = "ENDLESS_GAME_COIN_KEY",
                                   .stageCoins = "ENDLESS_GAME_STAGE_COIN_KEY",
                                   .kills = "ENDLESS_GAME_TOTAL_MONSTER_KILL_KEY",
                                   .weaponsGot = "ENDLESS_GAME_STAGE_WEAPON_GET_KEY",
                                   .partnersGot = "ENDLESS_GAME_STAGE_PARTNER_GET_KEY",
                                   .continuesLeft = "ENDLESS_GAME_SAVE_GAME_GAME_OVER_COUNT_KEY",
                                   .playSeconds = "ENDLESS_GAME_SAVE_GAME_GAME_TIME_KEY"};
constexpr const char* ROUND_KEY = "ENDLESS_GAME_ROUND_KEY";
constexpr const char* HIGHEST_ROUND_KEY = "ENDLESS_GAME_HIGHEST_ROUND_KEY";
constexpr const char* BATTLE_KEY = "ENDLESS_GAME_BATTLE_KEY";

/// The last rounds of every interval belong to its boss.
constexpr int FIRST_BOSS_ROUND = ENDLESS_BOSS_INTERVAL - 3;
constexpr int LAST_BOSS_ROUND = ENDLESS_BOSS_INTERVAL - 1;

// With an interval of 30, rounds 27 to 29 and 57 to 59 qualify, while round 30 has remainder 0 and
// does not.
bool isBossRound(std::int64_t round) {
    return round % ENDLESS_BOSS_INTERVAL >= FIRST_BOSS_ROUND;
}

}  // namespace

bool EndlessGameManager::initManager() {
    loadGame();
    return true;
}

void EndlessGameManager::setInEndlessMode(bool& flag, bool value) {
    if (GameManager::getInstance().isEndlessMode()) flag = value;
}

void EndlessGameManager::addRound() {
    // A due boss holds the round in two cases: it has not spawned yet, so bossDead_ is still true,
    // or the interval's last round is reached. A living boss lets 27 and 28 pass. At 29 the hold
    // ends when bossShouldSpawn clears bossDue_; bossIsKilled alone does not lift it.
    const bool waitsForBoss = bossDue_ && (bossDead_ || run_.round % ENDLESS_BOSS_INTERVAL == LAST_BOSS_ROUND);
    if (!waitsForBoss) ++run_.round;
    // A boss falls due only as its rounds begin: one that dies with rounds to spare is not followed by a second.
    if (run_.round % ENDLESS_BOSS_INTERVAL <= FIRST_BOSS_ROUND) bossShouldSpawn(isBossRound(run_.round));

    // This has to be compared before the record is raised, or it could never be true. When the
    // round is held, it no longer exceeds the record and the flag turns false.
    run_.isHighestRound = run_.round > highestRound_;
    highestRound_ = std::max(highestRound_, run_.round);
    AchievementManager::getInstance().checkRound(highestRound_);
    UIManager::getInstance().updateRound();
}

void EndlessGameManager::addCoin(const TrillionNumber& amount, bool toStageCoins) {
    run_.coins += amount;
    // Stage coins are a second tally of the same amount, and useCoin leaves them untouched.
    if (toStageCoins) addStageCoin(amount);
    UIManager::getInstance().updateCoin(amount, true);
}

void EndlessGameManager::useCoin(const TrillionNumber& amount) {
    run_.coins -= amount;
    UIManager::getInstance().updateCoin(amount, false);
}

void EndlessGameManager::addMonsterKilled() {
    ++run_.kills;
    AchievementManager::getInstance().killMonster();
}

void EndlessGameManager::gameOverReset(bool continues) {
    if (!GameManager::getInstance().isEndlessMode()) return;
    if (continues) {
        // A continue costs some rounds, though never below round 1, unless the boss is on show, in
        // which case the fight resumes at the same round.
        if (!bossShown_) run_.round = std::max<std::int64_t>(run_.round - CONTINUE_ROUNDS, 1);
        --run_.continuesLeft;
        return;
    }
    // Every field not named here falls back to its default. The clock's state is carried over, so
    // a reset neither starts nor stops it.
    run_ = {.round = 1, .clockRunning = run_.clockRunning};
    bossDue_ = bossShown_ = false;
    bossDead_ = true;
    SkillManager::getInstance().resetData();
    saveGame();
}

bool EndlessGameManager::saveCurrentBattle(bool saved) {
    battleSaved_ = saved;
    DataManager::getInstance().saveData(BATTLE_KEY, saved);
    return saved;
}

void EndlessGameManager::saveGame() {
    SkillManager::getInstance().saveData();
    WeaponManager::getInstance().saveData();
    AchievementManager::getInstance().saveData();
    saveRun();
    // The mark comes last, after the data that it announces has been saved.
    saveCurrentBattle(true);
}

void EndlessGameManager::saveRun() const {
    run_.save(RUN_KEYS);
    DataManager::getInstance().saveData(HIGHEST_ROUND_KEY, static_cast<int>(highestRound_));
    DataManager::getInstance().saveData(ROUND_KEY, static_cast<int>(run_.round));
}

void EndlessGameManager::loadGame() {
    const DataManager& saves = DataManager::getInstance();
    run_.load(RUN_KEYS);
    highestRound_ = saves.loadCount(HIGHEST_ROUND_KEY);
    // The round has a key of its own, outside RUN_KEYS, and a stored value under 1 is raised to 1.
    run_.round = std::max(saves.loadCount(ROUND_KEY, 1), 1);
    battleSaved_ = saves.loadData(BATTLE_KEY, battleSaved_);
    // Whatever the mode: after a launch the game is loaded before one is chosen.
    bossDue_ = isBossRound(run_.round);
}

}  // namespace quorravel
