#pragma once

#include <cstdint>

#include "core/StageRules.h"
#include "number/TrillionNumber.h"

namespace quorravel {

/// What is counted while a stage or an endless run is played. Each of the two modes has its own.
struct RunRecord {
    /// Where a mode saves its record. The round is not among them: only a saved battle has one.
    struct Keys {
        const char *coins, *stageCoins, *kills, *weaponsGot, *partnersGot, *continuesLeft, *playSeconds;
    };

    TrillionNumber coins;
    /// The part of the coins that was earned in this run.
    TrillionNumber stageCoins;
    std::int64_t round = 0;
    /// The last round was further than the player had ever been.
    bool isHighestRound = false;
    std::int64_t kills = 0;
    std::int64_t weaponsGot = 0;
    std::int64_t partnersGot = 0;
    std::int64_t continuesLeft = CONTINUES_PER_RUN;
    int playSeconds = 0;
    bool clockRunning = false;

    void countPlayTime(std::int64_t seconds);
    int playHours() const { return playSeconds / 3600; }
    int playMinutes() const { return playSeconds % 3600 / 60; }
    /// What the run's coins come to with a video.
    TrillionNumber adsCoin() const { return stageCoins * 1.5f; }
    TrillionNumber allKillBonusCoin() const;

    /// Forgets what the result screen shows: stage coins, kills, swords, partners and time.
    void clearResults();
    void saveResults(const Keys& keys) const;
    void save(const Keys& keys) const;
    void load(const Keys& keys);
};

}  // namespace quorravel
