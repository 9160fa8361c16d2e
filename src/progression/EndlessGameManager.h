#pragma once

#include <cstdint>

#include "core/GameConstant.h"
#include "engine/base/Singleton.h"
#include "number/TrillionNumber.h"
#include "progression/RunRecord.h"

namespace quorravel {

/// An endless run: rounds that count up from 1, with a purse and counters of their own. A boss is due from round 27 of
/// every 30, and the rounds wait at 29 until it is dead.
class EndlessGameManager : public Singleton<EndlessGameManager> {
public:
    EndlessGameManager() { run_.round = 1; }
    bool initManager();
    RunRecord& getRun() { return run_; }

    void addRound();
    std::int64_t getRound() const { return run_.round; }
    std::int64_t getHighestRound() const { return highestRound_; }
    bool isHighestRound() const { return run_.isHighestRound; }
    TrillionNumber getMonsterHP(BoardObjectSizeType size) const { return endlessMonsterHP(run_.round, size); }

    // The board reports in either mode; only endless mode listens.
    void bossShouldSpawn(bool due) { setInEndlessMode(bossDue_, due); }
    void showBoss(bool shown) { setInEndlessMode(bossShown_, shown); }
    void bossIsSpawned() { setInEndlessMode(bossDead_, false); }
    void bossIsKilled() { setInEndlessMode(bossDead_, true); }
    bool isBossShouldSpawn() const { return bossDue_; }
    bool isBossShown() const { return bossShown_; }
    bool isBossDead() const { return bossDead_; }

    void addCoin(const TrillionNumber& amount, bool toStageCoins);
    void useCoin(const TrillionNumber& amount);
    void addStageCoin(const TrillionNumber& amount) { run_.stageCoins += amount; }
    void resetStageCoin() { run_.stageCoins = 0; }
    TrillionNumber getCoin() const { return run_.coins; }
    TrillionNumber getStageCoin() const { return run_.stageCoins; }
    TrillionNumber getAdsCoin() const { return run_.adsCoin(); }
    TrillionNumber getAllKillBonusCoin() const { return run_.allKillBonusCoin(); }

    void addMonsterKilled();
    void addStageGetWeapon(int count) { run_.weaponsGot += count; }
    void addStagePartner(int count) { run_.partnersGot += count; }
    std::int64_t getMonsterKilledNumber() const { return run_.kills; }
    std::int64_t getStageGetWeapon() const { return run_.weaponsGot; }
    std::int64_t getStagePartner() const { return run_.partnersGot; }
    /// The continues left.
    std::int64_t getGameOverCount() const { return run_.continuesLeft; }
    void gameOverReset(bool continues);

    void updateTime() { run_.countPlayTime(1); }
    void resetGameTimer() { run_.playSeconds = 0; }
    void gameTimerEnabled(bool enabled) { run_.clockRunning = enabled; }
    int getPlayTimeHour() const { return run_.playHours(); }
    int getPlayTimeMinute() const { return run_.playMinutes(); }

    bool saveCurrentBattle(bool saved);
    bool isBattleSaved() const { return battleSaved_; }
    void battleLoaded() {}
    /// Also saves the skills, the weapons and the achievements; `saveRun` does not.
    void saveGame();
    void saveRun() const;
    void loadGame();

private:
    static void setInEndlessMode(bool& flag, bool value);

    RunRecord run_;
    std::int64_t highestRound_ = 1;
    bool bossDue_ = false;
    bool bossShown_ = false;
    bool bossDead_ = true;
    bool battleSaved_ = false;
};

}  // namespace quorravel
