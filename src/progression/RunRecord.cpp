/*
 * Counts one mode's run and moves the record to and from the save. The caller passes the keys, so
 * the two modes can share this code without writing over each other.
 */
#include "progression/RunRecord.h"

#include <algorithm>

#include "number/Saturating.h"
#include "progression/ItemManager.h"
#include "progression/SkillManager.h"
#include "save/DataManager.h"

namespace quorravel {

void RunRecord::countPlayTime(std::int64_t seconds) {
    // Time passes uncounted while the clock is stopped, and a very long run sticks at the limit
    // rather than wrapping.
    if (clockRunning) playSeconds = saturatingAdd(playSeconds, seconds);
}

TrillionNumber RunRecord::allKillBonusCoin() const {
    // The floor of 100 comes before the multipliers: 5000 stage coins give 500, while 300 would
    // give 30 and are raised to 100.
    const TrillionNumber bonus = std::max<TrillionNumber>(stageCoins * 0.1f, 100);
    return bonus * SkillManager::getInstance().getCoinEffect() * ItemManager::getInstance().getCoinBuff();
}

// The coins and the continues left are kept, because the run may go on.
void RunRecord::clearResults() {
    stageCoins = 0;
    kills = weaponsGot = partnersGot = 0;
    playSeconds = 0;
}

// Adds the coins and the continues to what saveResults writes, so saveResults alone leaves those
// two as last saved.
void RunRecord::save(const Keys& keys) const {
    DataManager::getInstance().saveData(keys.coins, coins.toString());
    DataManager::getInstance().saveData(keys.continuesLeft, static_cast<int>(continuesLeft));
    saveResults(keys);
}

void RunRecord::saveResults(const Keys& keys) const {
    DataManager& saves = DataManager::getInstance();
    saves.saveData(keys.stageCoins, stageCoins.toString());
    saves.saveData(keys.kills, static_cast<int>(kills));
    saves.saveData(keys.weaponsGot, static_cast<int>(weaponsGot));
    saves.saveData(keys.partnersGot, static_cast<int>(partnersGot));
    saves.saveData(keys.playSeconds, playSeconds);
}

void RunRecord::load(const Keys& keys) {
    const DataManager& saves = DataManager::getInstance();
    coins = saves.loadData(keys.coins, "0");
    stageCoins = saves.loadData(keys.stageCoins, "0");
    kills = saves.loadCount(keys.kills);
    weaponsGot = saves.loadCount(keys.weaponsGot);
    partnersGot = saves.loadCount(keys.partnersGot);
    // Held between 0 and CONTINUES_PER_RUN, so a damaged save cannot grant extra continues.
    continuesLeft = saves.loadInRange(keys.continuesLeft, CONTINUES_PER_RUN, 0, CONTINUES_PER_RUN);
    playSeconds = saves.loadCount(keys.playSeconds);
}

}  // namespace quorravel
